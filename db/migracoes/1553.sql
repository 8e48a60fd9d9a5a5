CREATE TABLE IF NOT EXISTS movimentoestoque (
  codmovimentoestoque serial NOT NULL,
  CONSTRAINT pkmovimentoestoque PRIMARY KEY (codmovimentoestoque)
);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS indicadorrodizio boolean DEFAULT false;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS rodizio boolean DEFAULT false;

ALTER TABLE produto ALTER COLUMN classe SET DEFAULT 'Comercializável';
