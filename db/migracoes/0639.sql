CREATE TABLE IF NOT EXISTS produtoreceitaprontaproducaomaquina (
  codprodutoreceitaprontaproducaomaquina serial NOT NULL,
  CONSTRAINT pkprodutoreceitaprontaproducaomaquina PRIMARY KEY (codprodutoreceitaprontaproducaomaquina)
);

CREATE TABLE IF NOT EXISTS receitaprontaproducaomaquina (
  codreceitaprontaproducaomaquina serial NOT NULL,
  CONSTRAINT pkreceitaprontaproducaomaquina PRIMARY KEY (codreceitaprontaproducaomaquina)
);
