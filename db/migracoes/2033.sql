DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'terminal_auditoria') THEN
    CREATE TABLE terminal_auditoria (
      codterminal_auditoria serial NOT NULL,
      CONSTRAINT pkterminal_auditoria PRIMARY KEY (codterminal_auditoria)
    );
  END IF;
END
$$;
