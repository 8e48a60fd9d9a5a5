ALTER TABLE pagamentoparcial ADD COLUMN IF NOT EXISTS codpedido integer;

ALTER TABLE pagamentoparcial ADD COLUMN IF NOT EXISTS valorpago double precision;

ALTER TABLE pagamentoparcial ADD COLUMN IF NOT EXISTS troco double precision;

ALTER TABLE pagamentoparcial ADD COLUMN IF NOT EXISTS cancelado boolean DEFAULT false;

ALTER TABLE pedido ADD COLUMN IF NOT EXISTS fechado boolean DEFAULT false;

CREATE OR REPLACE VIEW mesa_total_pago AS
SELECT pg.codpedido,
       sum(CAST(pg.valorpago AS double precision)) - sum(COALESCE(pg.troco, 0)) AS totalpago
  FROM pagamentoparcial pg
  JOIN pedido p ON p.codpedido = pg.codpedido
 WHERE COALESCE(pg.cancelado, false) = false
   AND pg.codpedido > 0
   AND p.fechado = false
 GROUP BY pg.codpedido;
