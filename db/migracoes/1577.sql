ALTER TABLE cidade ADD COLUMN IF NOT EXISTS created_at timestamp without time zone DEFAULT date_trunc('second', now());

ALTER TABLE cidade ADD COLUMN IF NOT EXISTS updated_at timestamp without time zone DEFAULT date_trunc('second', now());

DROP TRIGGER IF EXISTS tg_atualizar_timestamp_cidade ON cidade;

CREATE TRIGGER tg_atualizar_timestamp_cidade BEFORE UPDATE ON cidade FOR EACH ROW EXECUTE PROCEDURE atualizar_timestamp();

ALTER TABLE mesa ADD COLUMN IF NOT EXISTS codmesa integer;

ALTER TABLE mesa ADD COLUMN IF NOT EXISTS status varchar(20);

ALTER TABLE mesa ADD COLUMN IF NOT EXISTS codpedido integer;

ALTER TABLE mesa ADD COLUMN IF NOT EXISTS nomecliente varchar(100);

ALTER TABLE mesa ADD COLUMN IF NOT EXISTS fecharmesa boolean DEFAULT false;

ALTER TABLE pedido ADD COLUMN IF NOT EXISTS codpedido integer;

ALTER TABLE produtopedido ADD COLUMN IF NOT EXISTS codpedido integer;

ALTER TABLE produtopedido ADD COLUMN IF NOT EXISTS codprodutopedido integer;

ALTER TABLE produtopedido ADD COLUMN IF NOT EXISTS impressao varchar(1);

ALTER TABLE produtopedido ADD COLUMN IF NOT EXISTS situacao varchar(13);

ALTER TABLE produtopedido ADD COLUMN IF NOT EXISTS sequenciaacrescimo integer DEFAULT 0;

CREATE OR REPLACE VIEW producao_pendente_mesa AS
SELECT m.codmesa, true AS producaopendente
  FROM mesa m
 WHERE m.status = 'ABERTA'
   AND EXISTS (SELECT 1
                 FROM pedido p
                 JOIN produtopedido pp ON pp.codpedido = p.codpedido
                WHERE p.codpedido = m.codpedido
                  AND pp.impressao IS NULL
                  AND pp.situacao = 'Válido'
                  AND pp.sequenciaacrescimo = 0);

CREATE OR REPLACE FUNCTION atualiza_num_item_produtopedido()
  RETURNS trigger AS
$BODY$
BEGIN
  IF COALESCE(NEW.sequenciaacrescimo, 0) = 0 THEN
    NEW.codprodutopedido = COALESCE((SELECT max(pp.codprodutopedido) FROM produtopedido pp
                                     WHERE pp.codpedido = NEW.codpedido), 0) + 1;
  END IF;
  RETURN NEW;
END;
$BODY$
  LANGUAGE plpgsql;

DROP TRIGGER IF EXISTS tg_atualiza_num_item_produtopedido ON produtopedido;

CREATE TRIGGER tg_atualiza_num_item_produtopedido BEFORE INSERT ON produtopedido FOR EACH ROW EXECUTE PROCEDURE atualiza_num_item_produtopedido();

CREATE OR REPLACE FUNCTION limpa_codpedido_mesa()
  RETURNS trigger AS
$BODY$
BEGIN
  IF NEW.status = 'LIVRE' THEN
    NEW.codpedido = NULL;
    NEW.fecharmesa = false;
    NEW.nomecliente = '';
  END IF;
  RETURN NEW;
END;
$BODY$
  LANGUAGE plpgsql;

DROP TRIGGER IF EXISTS tg_limpa_codpedido_mesa ON mesa;

CREATE TRIGGER tg_limpa_codpedido_mesa BEFORE UPDATE ON mesa FOR EACH ROW EXECUTE PROCEDURE limpa_codpedido_mesa();

ALTER TABLE funcionario ADD COLUMN IF NOT EXISTS created_at timestamp without time zone DEFAULT date_trunc('second', now());

ALTER TABLE funcionario ADD COLUMN IF NOT EXISTS updated_at timestamp without time zone DEFAULT date_trunc('second', now());

ALTER TABLE vendedor ADD COLUMN IF NOT EXISTS codfuncionario integer;

CREATE OR REPLACE FUNCTION grava_update_funcionario_por_vendedor()
  RETURNS trigger AS
$BODY$
BEGIN
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    UPDATE funcionario SET updated_at = date_trunc('second', now()) WHERE codfuncionario = OLD.codfuncionario;
  END IF;
  IF TG_OP IN ('INSERT', 'UPDATE') THEN
    UPDATE funcionario SET updated_at = date_trunc('second', now()) WHERE codfuncionario = NEW.codfuncionario;
  END IF;
  RETURN NULL;
END;
$BODY$
  LANGUAGE plpgsql;

DROP TRIGGER IF EXISTS tg_grava_update_funcionario_por_vendedor ON vendedor;

CREATE TRIGGER tg_grava_update_funcionario_por_vendedor AFTER INSERT OR UPDATE OR DELETE ON vendedor FOR EACH ROW EXECUTE PROCEDURE grava_update_funcionario_por_vendedor();

DROP TRIGGER IF EXISTS tg_atualizar_timestamp_funcionario ON funcionario;

CREATE TRIGGER tg_atualizar_timestamp_funcionario BEFORE UPDATE ON funcionario FOR EACH ROW EXECUTE PROCEDURE atualizar_timestamp();
