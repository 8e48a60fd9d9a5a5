CREATE TABLE IF NOT EXISTS exportacaolocalnuvem (
  codexportacaolocalnuvem serial NOT NULL,
  CONSTRAINT pkexportacaolocalnuvem PRIMARY KEY (codexportacaolocalnuvem)
);

CREATE TABLE IF NOT EXISTS exportacaoprodutonuvemlocal (
  codexportacaoprodutonuvemlocal serial NOT NULL,
  CONSTRAINT pkexportacaoprodutonuvemlocal PRIMARY KEY (codexportacaoprodutonuvemlocal)
);
