CREATE TABLE IF NOT EXISTS ordemproducao (
  codordemproducao serial NOT NULL,
  data             timestamp without time zone DEFAULT now(),
  descricao        varchar(150),
  status           varchar(30),
  codfuncionario   integer,
  observacoes      text,
  CONSTRAINT pkordemproducao PRIMARY KEY (codordemproducao)
);

CREATE TABLE IF NOT EXISTS ordemproducaoproduto (
  codordemproducaoproduto serial NOT NULL,
  codordemproducao        integer NOT NULL,
  codproducao             integer,
  codproduto              integer NOT NULL,
  previsao                double precision,
  produzido               double precision,
  baixouestoque           boolean DEFAULT false,
  voltouestoque           boolean DEFAULT false,
  imei                    varchar(200),
  CONSTRAINT pkordemproducaoproduto PRIMARY KEY (codordemproducaoproduto)
);

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'ordemproducaoproduto' AND constraint_name = 'fk_ordemproducaoproduto_ordemproducao') THEN
    ALTER TABLE ordemproducaoproduto ADD CONSTRAINT fk_ordemproducaoproduto_ordemproducao FOREIGN KEY (codordemproducao) REFERENCES ordemproducao (codordemproducao);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'ordemproducaoproduto' AND constraint_name = 'fkproducaoordemproducaoproduto') THEN
    ALTER TABLE ordemproducaoproduto ADD CONSTRAINT fkproducaoordemproducaoproduto FOREIGN KEY (codproducao) REFERENCES producao (codproducao);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'ordemproducaoproduto' AND constraint_name = 'fk_ordemproducaoproduto_produto') THEN
    ALTER TABLE ordemproducaoproduto ADD CONSTRAINT fk_ordemproducaoproduto_produto FOREIGN KEY (codproduto) REFERENCES produto (codproduto);
  END IF;
END
$$;
