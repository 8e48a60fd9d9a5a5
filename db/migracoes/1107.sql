CREATE TABLE IF NOT EXISTS movimentacaoestoque (
  codmovimentacaoestoque serial NOT NULL,
  CONSTRAINT pkmovimentacaoestoque PRIMARY KEY (codmovimentacaoestoque)
);
