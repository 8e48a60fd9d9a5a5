DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'ciot_origemdestino') THEN
    CREATE TABLE ciot_origemdestino (
      codciot_origemdestino serial NOT NULL,
      CONSTRAINT pkciot_origemdestino PRIMARY KEY (codciot_origemdestino)
    );
  END IF;
END
$$;
