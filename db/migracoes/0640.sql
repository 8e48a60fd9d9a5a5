CREATE TABLE IF NOT EXISTS executavel (
  codexecutavel serial NOT NULL,
  nome          varchar(50),
  exe           bytea,
  data          timestamp without time zone,
  pausar        boolean DEFAULT false,
  CONSTRAINT pkexecutavel PRIMARY KEY (codexecutavel)
);
