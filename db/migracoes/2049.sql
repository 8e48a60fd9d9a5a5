DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'tamanho') THEN
    CREATE TABLE tamanho (
      codtamanho serial NOT NULL,
      descricao  varchar(60),
      posicao    integer,
      created_at timestamp without time zone DEFAULT date_trunc('second', now()),
      updated_at timestamp without time zone DEFAULT date_trunc('second', now()),
      CONSTRAINT pktamanho PRIMARY KEY (codtamanho)
    );
  END IF;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('eh_fachada'        , 'boolean NOT NULL DEFAULT false'),
      ('codproduto_fachada', 'integer'),
      ('codtamanho'        , 'integer')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'produto' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE produto ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'produto' AND constraint_name = 'fk_produto_codproduto_fachada') THEN
    ALTER TABLE produto ADD CONSTRAINT fk_produto_codproduto_fachada FOREIGN KEY (codproduto_fachada) REFERENCES produto (codproduto) ON DELETE SET NULL;
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'produto' AND constraint_name = 'fk_produto_codtamanho') THEN
    ALTER TABLE produto ADD CONSTRAINT fk_produto_codtamanho FOREIGN KEY (codtamanho) REFERENCES tamanho (codtamanho) ON DELETE SET NULL;
  END IF;
END
$$;
