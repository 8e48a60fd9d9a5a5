CREATE TABLE IF NOT EXISTS livrocaixabanco (
  codlivrocaixabanco serial NOT NULL,
  CONSTRAINT pklivrocaixabanco PRIMARY KEY (codlivrocaixabanco)
);
