CREATE TABLE IF NOT EXISTS unidademedidaprodutodispositivo (
  codunidademedidaprodutodispositivo serial NOT NULL,
  CONSTRAINT pkunidademedidaprodutodispositivo PRIMARY KEY (codunidademedidaprodutodispositivo)
);
