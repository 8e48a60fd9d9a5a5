ALTER TABLE anotaaipedido ADD COLUMN IF NOT EXISTS descricaopagamento varchar(100);
