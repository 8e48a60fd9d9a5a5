ALTER TABLE configuracao2 ADD COLUMN IF NOT EXISTS tempoconsultapedidoanotaai integer DEFAULT 5;
