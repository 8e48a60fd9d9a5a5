CREATE TABLE IF NOT EXISTS contasreceberdeletados (
  codcontasreceberdeletados serial NOT NULL,
  CONSTRAINT pkcontasreceberdeletados PRIMARY KEY (codcontasreceberdeletados)
);
