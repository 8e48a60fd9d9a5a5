DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'enderecoentregacliente') THEN
    CREATE TABLE enderecoentregacliente (
      codenderecoentrega serial NOT NULL,
      CONSTRAINT pkenderecoentregacliente PRIMARY KEY (codenderecoentrega)
    );
  END IF;
END
$$;
