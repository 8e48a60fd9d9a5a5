CREATE TABLE IF NOT EXISTS xml_produtonaolocalizado (
  codxml_produtonaolocalizado serial NOT NULL,
  CONSTRAINT pkxml_produtonaolocalizado PRIMARY KEY (codxml_produtonaolocalizado)
);
