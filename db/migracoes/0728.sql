CREATE TABLE IF NOT EXISTS zap_clientemensagem (
  codzap_clientemensagem serial NOT NULL,
  CONSTRAINT pkzap_clientemensagem PRIMARY KEY (codzap_clientemensagem)
);
