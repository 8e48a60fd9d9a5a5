CREATE TABLE IF NOT EXISTS configuracaocte (
  codconfiguracaocte serial NOT NULL,
  CONSTRAINT pkconfiguracaocte PRIMARY KEY (codconfiguracaocte)
);

CREATE TABLE IF NOT EXISTS cte (
  codcte serial NOT NULL,
  CONSTRAINT pkcte PRIMARY KEY (codcte)
);

CREATE TABLE IF NOT EXISTS ctenf (
  codctenf serial NOT NULL,
  CONSTRAINT pkctenf PRIMARY KEY (codctenf)
);

CREATE TABLE IF NOT EXISTS cteoutrosvalores (
  codcteoutrosvalores serial NOT NULL,
  CONSTRAINT pkcteoutrosvalores PRIMARY KEY (codcteoutrosvalores)
);

CREATE TABLE IF NOT EXISTS obscte (
  codobscte serial NOT NULL,
  CONSTRAINT pkobscte PRIMARY KEY (codobscte)
);

CREATE TABLE IF NOT EXISTS participante (
  codparticipante serial NOT NULL,
  CONSTRAINT pkparticipante PRIMARY KEY (codparticipante)
);

CREATE TABLE IF NOT EXISTS qtdcargacet (
  codqtdcargacet serial NOT NULL,
  CONSTRAINT pkqtdcargacet PRIMARY KEY (codqtdcargacet)
);

CREATE TABLE IF NOT EXISTS xmlcte (
  codxmlcte serial NOT NULL,
  CONSTRAINT pkxmlcte PRIMARY KEY (codxmlcte)
);
