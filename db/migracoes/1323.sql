ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS intervalo integer;

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS parcelas integer;

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS diasprimeiracobranca integer;

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS vendasemcadastro boolean DEFAULT false;

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS vendacomimpedimento boolean DEFAULT false;

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS impressorafiscal boolean DEFAULT false;

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS contasreceber boolean DEFAULT false;

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS cheque boolean DEFAULT false;

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS cartao boolean DEFAULT false;

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS vinculado boolean DEFAULT false;

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS tef boolean DEFAULT false;

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS permitetroco boolean DEFAULT false;

ALTER TABLE formapagamento ADD COLUMN IF NOT EXISTS tipotratamento varchar(20);

INSERT INTO formapagamento (descricao, nomepagamentonfce, intervalo, parcelas, diasprimeiracobranca,
                            vendasemcadastro, vendacomimpedimento, impressorafiscal, contasreceber, cheque,
                            cartao, vinculado, tef, permitetroco, tipotratamento, codplanodecontascaixa,
                            codplanodecontasbanco, codplanodecontasreceber, codplanocontasaidaretaguarda)
SELECT 'PIX', 'Pagamento Instantâneo (PIX)', 0, 0, 0,
       true, true, true, false, false,
       false, false, false, false, 'Outras',
       (SELECT d.codplanodecontascaixa FROM formapagamento d WHERE upper(d.descricao) LIKE '%DINHEIRO%' ORDER BY d.codformapagamento LIMIT 1),
       (SELECT d.codplanodecontasbanco FROM formapagamento d WHERE upper(d.descricao) LIKE '%DINHEIRO%' ORDER BY d.codformapagamento LIMIT 1),
       (SELECT d.codplanodecontasreceber FROM formapagamento d WHERE upper(d.descricao) LIKE '%DINHEIRO%' ORDER BY d.codformapagamento LIMIT 1),
       (SELECT d.codplanocontasaidaretaguarda FROM formapagamento d WHERE upper(d.descricao) LIKE '%DINHEIRO%' ORDER BY d.codformapagamento LIMIT 1)
 WHERE NOT EXISTS (SELECT 1 FROM formapagamento
                    WHERE upper(nomepagamentonfce) = upper('Pagamento Instantâneo (PIX)'));
