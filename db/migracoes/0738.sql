CREATE TABLE IF NOT EXISTS vendedoritemordemservico (
  codvendedoritemordemservico serial NOT NULL,
  CONSTRAINT pkvendedoritemordemservico PRIMARY KEY (codvendedoritemordemservico)
);

ALTER TABLE emitente ADD COLUMN IF NOT EXISTS whatsapp varchar(14);
