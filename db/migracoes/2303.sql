DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'impressora') THEN
    CREATE TABLE impressora (
      codimpressora serial NOT NULL,
      CONSTRAINT pkimpressora PRIMARY KEY (codimpressora)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'impressora_conta_funcionario') THEN
    CREATE TABLE impressora_conta_funcionario (
      codimpressora_conta_funcionario serial NOT NULL,
      CONSTRAINT pkimpressora_conta_funcionario PRIMARY KEY (codimpressora_conta_funcionario)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'impressora_funcionario') THEN
    CREATE TABLE impressora_funcionario (
      codimpressora_funcionario serial NOT NULL,
      CONSTRAINT pkimpressora_funcionario PRIMARY KEY (codimpressora_funcionario)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'impressora_produto') THEN
    CREATE TABLE impressora_produto (
      codimpressora_produto serial NOT NULL,
      CONSTRAINT pkimpressora_produto PRIMARY KEY (codimpressora_produto)
    );
  END IF;
END
$$;
