CREATE TABLE IF NOT EXISTS cte_infdocref (
  codcte_infdocref serial NOT NULL,
  CONSTRAINT pkcte_infdocref PRIMARY KEY (codcte_infdocref)
);

CREATE TABLE IF NOT EXISTS cte_percurso (
  codcte_percurso serial NOT NULL,
  CONSTRAINT pkcte_percurso PRIMARY KEY (codcte_percurso)
);

CREATE TABLE IF NOT EXISTS cte_seg (
  codcte_seg serial NOT NULL,
  CONSTRAINT pkcte_seg PRIMARY KEY (codcte_seg)
);
