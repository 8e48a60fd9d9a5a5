CREATE TABLE IF NOT EXISTS pagamentoxml (
  codpagamentoxml serial NOT NULL,
  CONSTRAINT pkpagamentoxml PRIMARY KEY (codpagamentoxml)
);

CREATE TABLE IF NOT EXISTS produtovendaxml (
  codprodutovendaxml serial NOT NULL,
  CONSTRAINT pkprodutovendaxml PRIMARY KEY (codprodutovendaxml)
);

CREATE TABLE IF NOT EXISTS vendaxml (
  codvendaxml serial NOT NULL,
  CONSTRAINT pkvendaxml PRIMARY KEY (codvendaxml)
);
