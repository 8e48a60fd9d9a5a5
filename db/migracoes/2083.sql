DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'cte_cce') THEN
    CREATE TABLE cte_cce (
      codcte_cce serial NOT NULL,
      CONSTRAINT pkcte_cce PRIMARY KEY (codcte_cce)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'cte_cce_correcao') THEN
    CREATE TABLE cte_cce_correcao (
      codcte_cce_correcao serial NOT NULL,
      CONSTRAINT pkcte_cce_correcao PRIMARY KEY (codcte_cce_correcao)
    );
  END IF;
END
$$;
