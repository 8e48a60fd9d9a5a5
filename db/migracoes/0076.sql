CREATE TABLE IF NOT EXISTS dadosaparelho (
  coddadosaparelho serial NOT NULL,
  CONSTRAINT pkdadosaparelho PRIMARY KEY (coddadosaparelho)
);
