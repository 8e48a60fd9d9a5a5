ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS descricao varchar(40);

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS nomepagamentonfce varchar(60);

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS codplanodecontascaixa integer;

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS codplanodecontasbanco integer;

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS codplanodecontasreceber integer;

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS codplanocontasaidaretaguarda integer;

DO $$
BEGIN
  IF pg_get_serial_sequence('formapagamento', 'codformapagamento') IS NULL THEN
    EXECUTE 'CREATE SEQUENCE formapagamento_codformapagamento_seq';
    EXECUTE 'ALTER TABLE formapagamento ALTER COLUMN codformapagamento SET DEFAULT nextval(''formapagamento_codformapagamento_seq''::regclass)';
    EXECUTE 'ALTER SEQUENCE formapagamento_codformapagamento_seq OWNED BY formapagamento.codformapagamento';
    PERFORM setval('formapagamento_codformapagamento_seq', COALESCE((SELECT max(codformapagamento) FROM formapagamento), 0) + 1, false);
  END IF;
END
$$;

INSERT INTO formapagamento (descricao, nomepagamentonfce, codplanodecontascaixa, codplanodecontasbanco,
                            codplanodecontasreceber, codplanocontasaidaretaguarda)
SELECT 'SEM PAGAMENTO', 'Sem pagamento', 1, 1, 1, 1
 WHERE NOT EXISTS (SELECT 1 FROM formapagamento WHERE upper(descricao) = 'SEM PAGAMENTO');
