CREATE TABLE IF NOT EXISTS duasimpressorasproducao (
  codduasimpressorasproducao serial NOT NULL,
  CONSTRAINT pkduasimpressorasproducao PRIMARY KEY (codduasimpressorasproducao)
);

CREATE TABLE IF NOT EXISTS redirecionamentoimpressaoproduto (
  codredirecionamentoimpressaoproduto serial NOT NULL,
  CONSTRAINT pkredirecionamentoimpressaoproduto PRIMARY KEY (codredirecionamentoimpressaoproduto)
);
