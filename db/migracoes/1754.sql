ALTER TABLE mesa ADD COLUMN IF NOT EXISTS dataultimoitem timestamp without time zone;

CREATE OR REPLACE FUNCTION atualiza_mesa_dataultimoitem()
  RETURNS trigger AS
$BODY$
BEGIN
  UPDATE mesa SET dataultimoitem = date_trunc('second', now()) WHERE codpedido = NEW.codpedido;
  RETURN NEW;
END;
$BODY$
  LANGUAGE plpgsql;

DROP TRIGGER IF EXISTS tg_atualiza_mesa_dataultimoitem ON produtopedido;

CREATE TRIGGER tg_atualiza_mesa_dataultimoitem AFTER INSERT ON produtopedido FOR EACH ROW EXECUTE PROCEDURE atualiza_mesa_dataultimoitem();

CREATE OR REPLACE FUNCTION limpa_codpedido_mesa()
  RETURNS trigger AS
$BODY$
BEGIN
  IF NEW.status = 'LIVRE' THEN
    NEW.codpedido = NULL;
    NEW.dataultimoitem = NULL;
    NEW.fecharmesa = false;
    NEW.nomecliente = '';
  END IF;
  RETURN NEW;
END;
$BODY$
  LANGUAGE plpgsql;
