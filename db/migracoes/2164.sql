DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'vendafoto') THEN
    CREATE TABLE vendafoto (
      codvendafoto serial NOT NULL,
      CONSTRAINT pkvendafoto PRIMARY KEY (codvendafoto)
    );
  END IF;
END
$$;
