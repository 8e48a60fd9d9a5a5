ALTER TABLE configuracao2 ADD COLUMN IF NOT EXISTS apikeydashboard varchar(1000);

ALTER TABLE cliente ADD COLUMN IF NOT EXISTS codcliente integer;

ALTER TABLE cliente ADD COLUMN IF NOT EXISTS razaosocialnome varchar(65);

ALTER TABLE cliente ADD COLUMN IF NOT EXISTS logradouro varchar(60);

ALTER TABLE cliente ADD COLUMN IF NOT EXISTS numero varchar(20);

ALTER TABLE cliente ADD COLUMN IF NOT EXISTS complemento varchar(60);

ALTER TABLE cliente ADD COLUMN IF NOT EXISTS bairro varchar(60);

CREATE OR REPLACE VIEW venderecocliente AS
SELECT c.codcliente,
       c.razaosocialnome,
       trim(COALESCE(c.logradouro, '')
            || CASE WHEN c.numero IS NULL OR c.numero = '' THEN '' ELSE ', ' || c.numero END
            || CASE WHEN c.complemento IS NULL OR c.complemento = '' THEN '' ELSE ' - ' || c.complemento END
            || CASE WHEN c.bairro IS NULL OR c.bairro = '' THEN '' ELSE ' - ' || c.bairro END) AS endereco
  FROM cliente c;
