CREATE TABLE IF NOT EXISTS offline_marca (
  codoffline_marca serial NOT NULL,
  CONSTRAINT pkoffline_marca PRIMARY KEY (codoffline_marca)
);

CREATE TABLE IF NOT EXISTS offline_produtopedidovenda (
  codoffline_produtopedidovenda serial NOT NULL,
  CONSTRAINT pkoffline_produtopedidovenda PRIMARY KEY (codoffline_produtopedidovenda)
);

CREATE TABLE IF NOT EXISTS offline_tabelaprecoproduto (
  codoffline_tabelaprecoproduto serial NOT NULL,
  CONSTRAINT pkoffline_tabelaprecoproduto PRIMARY KEY (codoffline_tabelaprecoproduto)
);

CREATE TABLE IF NOT EXISTS offline_tabelaprecounidademedida (
  codoffline_tabelaprecounidademedida serial NOT NULL,
  CONSTRAINT pkoffline_tabelaprecounidademedida PRIMARY KEY (codoffline_tabelaprecounidademedida)
);

CREATE TABLE IF NOT EXISTS offline_tabelaprecovendedor (
  codoffline_tabelaprecovendedor serial NOT NULL,
  CONSTRAINT pkoffline_tabelaprecovendedor PRIMARY KEY (codoffline_tabelaprecovendedor)
);

CREATE TABLE IF NOT EXISTS offline_unidademedida (
  codoffline_unidademedida serial NOT NULL,
  CONSTRAINT pkoffline_unidademedida PRIMARY KEY (codoffline_unidademedida)
);

CREATE TABLE IF NOT EXISTS offline_vendedor (
  codoffline_vendedor serial NOT NULL,
  CONSTRAINT pkoffline_vendedor PRIMARY KEY (codoffline_vendedor)
);

CREATE TABLE IF NOT EXISTS offline_vinculoprodutocfop (
  codoffline_vinculoprodutocfop serial NOT NULL,
  CONSTRAINT pkoffline_vinculoprodutocfop PRIMARY KEY (codoffline_vinculoprodutocfop)
);
