CREATE TABLE IF NOT EXISTS produtoimportadodispositivo (
  codprodutoimportadodispositivo serial NOT NULL,
  CONSTRAINT pkprodutoimportadodispositivo PRIMARY KEY (codprodutoimportadodispositivo)
);
