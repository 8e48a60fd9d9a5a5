CREATE TABLE IF NOT EXISTS cnpjcpfmdfe (
  codcnpjcpfmdfe serial NOT NULL,
  CONSTRAINT pkcnpjcpfmdfe PRIMARY KEY (codcnpjcpfmdfe)
);

CREATE TABLE IF NOT EXISTS condutormdfe (
  codcondutormdfe serial NOT NULL,
  CONSTRAINT pkcondutormdfe PRIMARY KEY (codcondutormdfe)
);

CREATE TABLE IF NOT EXISTS configuracaomdfe (
  codconfiguracaomdfe integer NOT NULL,
  CONSTRAINT pkconfiguracaomdfe PRIMARY KEY (codconfiguracaomdfe)
);

CREATE TABLE IF NOT EXISTS lacrecarga (
  codlacrecarga serial NOT NULL,
  CONSTRAINT pklacrecarga PRIMARY KEY (codlacrecarga)
);

CREATE TABLE IF NOT EXISTS lacretransporte (
  codlacretransporte serial NOT NULL,
  CONSTRAINT pklacretransporte PRIMARY KEY (codlacretransporte)
);

CREATE TABLE IF NOT EXISTS localcarregamento (
  codlocalcarregamento serial NOT NULL,
  CONSTRAINT pklocalcarregamento PRIMARY KEY (codlocalcarregamento)
);

CREATE TABLE IF NOT EXISTS mdfe (
  codmdfe serial NOT NULL,
  CONSTRAINT pkmdfe PRIMARY KEY (codmdfe)
);

CREATE TABLE IF NOT EXISTS municipiodescarregamento (
  codmunicipiodescarregamento serial NOT NULL,
  CONSTRAINT pkmunicipiodescarregamento PRIMARY KEY (codmunicipiodescarregamento)
);

CREATE TABLE IF NOT EXISTS nfemdfe (
  codnfemdfe serial NOT NULL,
  CONSTRAINT pknfemdfe PRIMARY KEY (codnfemdfe)
);

CREATE TABLE IF NOT EXISTS pedagio (
  codpedagio serial NOT NULL,
  CONSTRAINT pkpedagio PRIMARY KEY (codpedagio)
);

CREATE TABLE IF NOT EXISTS ufspercurso (
  codufspercurso serial NOT NULL,
  CONSTRAINT pkufspercurso PRIMARY KEY (codufspercurso)
);

CREATE TABLE IF NOT EXISTS unidadedecarga (
  codunidadedecarga serial NOT NULL,
  CONSTRAINT pkunidadedecarga PRIMARY KEY (codunidadedecarga)
);

CREATE TABLE IF NOT EXISTS unidadedetransporte (
  codunidadedetransporte serial NOT NULL,
  CONSTRAINT pkunidadedetransporte PRIMARY KEY (codunidadedetransporte)
);

CREATE TABLE IF NOT EXISTS veiculomdfe (
  codveiculomdfe serial NOT NULL,
  CONSTRAINT pkveiculomdfe PRIMARY KEY (codveiculomdfe)
);

CREATE TABLE IF NOT EXISTS veiculonomdfe (
  codveiculonomdfe integer NOT NULL,
  CONSTRAINT pkveiculonomdfe PRIMARY KEY (codveiculonomdfe)
);
