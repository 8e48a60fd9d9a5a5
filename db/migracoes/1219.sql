CREATE TABLE IF NOT EXISTS offline_aliquotaecf (
  codoffline_aliquotaecf serial NOT NULL,
  CONSTRAINT pkoffline_aliquotaecf PRIMARY KEY (codoffline_aliquotaecf)
);

CREATE TABLE IF NOT EXISTS offline_caixa (
  codoffline_caixa serial NOT NULL,
  codigo           integer,
  deletado         boolean DEFAULT false,
  datahora         timestamp without time zone DEFAULT date_trunc('second', now()),
  CONSTRAINT pkoffline_caixa PRIMARY KEY (codoffline_caixa)
);

CREATE TABLE IF NOT EXISTS offline_cfop (
  codoffline_cfop serial NOT NULL,
  CONSTRAINT pkoffline_cfop PRIMARY KEY (codoffline_cfop)
);

CREATE TABLE IF NOT EXISTS offline_cliente (
  codoffline_cliente serial NOT NULL,
  codigo             integer,
  deletado           boolean DEFAULT false,
  datahora           timestamp without time zone DEFAULT date_trunc('second', now()),
  CONSTRAINT pkoffline_cliente PRIMARY KEY (codoffline_cliente)
);

CREATE TABLE IF NOT EXISTS offline_codigobarra (
  codoffline_codigobarra serial NOT NULL,
  CONSTRAINT pkoffline_codigobarra PRIMARY KEY (codoffline_codigobarra)
);

CREATE TABLE IF NOT EXISTS offline_configuracao (
  codoffline_configuracao serial NOT NULL,
  CONSTRAINT pkoffline_configuracao PRIMARY KEY (codoffline_configuracao)
);

CREATE TABLE IF NOT EXISTS offline_configuracao2 (
  codoffline_configuracao2 serial NOT NULL,
  CONSTRAINT pkoffline_configuracao2 PRIMARY KEY (codoffline_configuracao2)
);

CREATE TABLE IF NOT EXISTS offline_configuracaonfce (
  codoffline_configuracaonfce serial NOT NULL,
  CONSTRAINT pkoffline_configuracaonfce PRIMARY KEY (codoffline_configuracaonfce)
);

CREATE TABLE IF NOT EXISTS offline_emitente (
  codoffline_emitente serial NOT NULL,
  CONSTRAINT pkoffline_emitente PRIMARY KEY (codoffline_emitente)
);

CREATE TABLE IF NOT EXISTS offline_formapagamento (
  codoffline_formapagamento serial NOT NULL,
  CONSTRAINT pkoffline_formapagamento PRIMARY KEY (codoffline_formapagamento)
);

CREATE TABLE IF NOT EXISTS offline_funcionario (
  codoffline_funcionario serial NOT NULL,
  CONSTRAINT pkoffline_funcionario PRIMARY KEY (codoffline_funcionario)
);

CREATE TABLE IF NOT EXISTS offline_grupo (
  codoffline_grupo serial NOT NULL,
  CONSTRAINT pkoffline_grupo PRIMARY KEY (codoffline_grupo)
);

CREATE TABLE IF NOT EXISTS offline_modeloserie (
  codoffline_modeloserie serial NOT NULL,
  CONSTRAINT pkoffline_modeloserie PRIMARY KEY (codoffline_modeloserie)
);

CREATE TABLE IF NOT EXISTS offline_planoconta (
  codoffline_planoconta serial NOT NULL,
  CONSTRAINT pkoffline_planoconta PRIMARY KEY (codoffline_planoconta)
);

CREATE TABLE IF NOT EXISTS offline_produto (
  codoffline_produto serial NOT NULL,
  codigo             integer,
  quantidade         double precision,
  quantidadeanterior double precision,
  deletado           boolean DEFAULT false,
  datahora           timestamp without time zone DEFAULT date_trunc('second', now()),
  CONSTRAINT pkoffline_produto PRIMARY KEY (codoffline_produto)
);

CREATE TABLE IF NOT EXISTS offline_produtoorigemfinal (
  codoffline_produtoorigemfinal serial NOT NULL,
  codigo                        integer,
  deletado                      boolean DEFAULT false,
  datahora                      timestamp without time zone DEFAULT date_trunc('second', now()),
  CONSTRAINT pkoffline_produtoorigemfinal PRIMARY KEY (codoffline_produtoorigemfinal)
);

CREATE TABLE IF NOT EXISTS offline_promocao (
  codoffline_promocao serial NOT NULL,
  CONSTRAINT pkoffline_promocao PRIMARY KEY (codoffline_promocao)
);

CREATE TABLE IF NOT EXISTS offline_promocaoproduto (
  codoffline_promocaoproduto serial NOT NULL,
  CONSTRAINT pkoffline_promocaoproduto PRIMARY KEY (codoffline_promocaoproduto)
);

CREATE TABLE IF NOT EXISTS offline_regimetributario (
  codoffline_regimetributario serial NOT NULL,
  CONSTRAINT pkoffline_regimetributario PRIMARY KEY (codoffline_regimetributario)
);

CREATE TABLE IF NOT EXISTS offline_setor (
  codoffline_setor serial NOT NULL,
  CONSTRAINT pkoffline_setor PRIMARY KEY (codoffline_setor)
);

CREATE OR REPLACE FUNCTION grava_offline_cliente()
  RETURNS trigger AS
$BODY$
BEGIN
  IF TG_OP = 'DELETE' THEN
    INSERT INTO offline_cliente (codigo, deletado) VALUES (OLD.codcliente, true);
    RETURN OLD;
  END IF;
  INSERT INTO offline_cliente (codigo, deletado) VALUES (NEW.codcliente, false);
  RETURN NEW;
END;
$BODY$
  LANGUAGE plpgsql;

DROP TRIGGER IF EXISTS tg_offline_cliente ON cliente;

CREATE TRIGGER tg_offline_cliente AFTER INSERT OR UPDATE OR DELETE ON cliente FOR EACH ROW EXECUTE PROCEDURE grava_offline_cliente();

CREATE OR REPLACE FUNCTION grava_offline_caixa()
  RETURNS trigger AS
$BODY$
BEGIN
  IF TG_OP = 'DELETE' THEN
    INSERT INTO offline_caixa (codigo, deletado) VALUES (OLD.codcaixa, true);
    RETURN OLD;
  END IF;
  INSERT INTO offline_caixa (codigo, deletado) VALUES (NEW.codcaixa, false);
  RETURN NEW;
END;
$BODY$
  LANGUAGE plpgsql;

DROP TRIGGER IF EXISTS tg_offline_caixa ON caixa;

CREATE TRIGGER tg_offline_caixa AFTER INSERT OR UPDATE OR DELETE ON caixa FOR EACH ROW EXECUTE PROCEDURE grava_offline_caixa();

CREATE OR REPLACE FUNCTION grava_offline_produto()
  RETURNS trigger AS
$BODY$
BEGIN
  IF TG_OP = 'DELETE' THEN
    INSERT INTO offline_produto (codigo, quantidade, quantidadeanterior, deletado)
    VALUES (OLD.codproduto, OLD.quantidade, OLD.quantidade, true);
    RETURN OLD;
  END IF;
  IF TG_OP = 'INSERT' THEN
    INSERT INTO offline_produto (codigo, quantidade, quantidadeanterior, deletado)
    VALUES (NEW.codproduto, NEW.quantidade, NULL, false);
  ELSIF (to_jsonb(NEW) - '{marcador,marcadoretiqueta,marcadortabelapreco,imagemmigrada,updated_at}'::text[]) IS DISTINCT FROM (to_jsonb(OLD) - '{marcador,marcadoretiqueta,marcadortabelapreco,imagemmigrada,updated_at}'::text[]) THEN
    INSERT INTO offline_produto (codigo, quantidade, quantidadeanterior, deletado)
    VALUES (NEW.codproduto, NEW.quantidade, OLD.quantidade, false);
  END IF;
  RETURN NEW;
END;
$BODY$
  LANGUAGE plpgsql;

DROP TRIGGER IF EXISTS tg_offline_produto ON produto;

CREATE TRIGGER tg_offline_produto AFTER INSERT OR UPDATE OR DELETE ON produto FOR EACH ROW EXECUTE PROCEDURE grava_offline_produto();

ALTER TABLE produtoorigemfinal ADD COLUMN IF NOT EXISTS id serial;

DO $$
DECLARE
  antiga text;
BEGIN
  SELECT tc.constraint_name INTO antiga FROM information_schema.table_constraints tc
   WHERE tc.constraint_schema = current_schema() AND tc.table_name = 'produtoorigemfinal' AND tc.constraint_type = 'PRIMARY KEY';
  IF antiga IS DISTINCT FROM 'pkprodutoorigemfinal' THEN
    IF antiga IS NOT NULL THEN
      EXECUTE 'ALTER TABLE produtoorigemfinal DROP CONSTRAINT ' || quote_ident(antiga);
    END IF;
    ALTER TABLE produtoorigemfinal ADD CONSTRAINT pkprodutoorigemfinal PRIMARY KEY (id);
  END IF;
END
$$;

CREATE OR REPLACE FUNCTION grava_offline_produtoorigemfinal()
  RETURNS trigger AS
$BODY$
BEGIN
  IF TG_OP = 'DELETE' THEN
    INSERT INTO offline_produtoorigemfinal (codigo, deletado) VALUES (OLD.id, true);
    RETURN OLD;
  END IF;
  INSERT INTO offline_produtoorigemfinal (codigo, deletado) VALUES (NEW.id, false);
  RETURN NEW;
END;
$BODY$
  LANGUAGE plpgsql;

DROP TRIGGER IF EXISTS tg_offline_produtoorigemfinal ON produtoorigemfinal;

CREATE TRIGGER tg_offline_produtoorigemfinal AFTER INSERT OR UPDATE OR DELETE ON produtoorigemfinal FOR EACH ROW EXECUTE PROCEDURE grava_offline_produtoorigemfinal();

ALTER TABLE produtoorigemfinal ADD COLUMN IF NOT EXISTS codprodutoorigem integer;

ALTER TABLE produtoorigemfinal ADD COLUMN IF NOT EXISTS codprodutofinal integer;

ALTER TABLE produtoorigemfinal ADD COLUMN IF NOT EXISTS tipo varchar(10);

CREATE INDEX IF NOT EXISTS idx_produtoorigemfinal_codprodutoorigem ON produtoorigemfinal USING btree (codprodutoorigem);

CREATE INDEX IF NOT EXISTS idx_produtoorigemfinal_codprodutofinal ON produtoorigemfinal USING btree (codprodutofinal);

CREATE INDEX IF NOT EXISTS idx_produtoorigemfinal_tipo ON produtoorigemfinal USING btree (tipo);
