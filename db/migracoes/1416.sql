CREATE TABLE IF NOT EXISTS conferenciafechamento (
  codconferenciafechamento serial NOT NULL,
  CONSTRAINT pkconferenciafechamento PRIMARY KEY (codconferenciafechamento)
);
