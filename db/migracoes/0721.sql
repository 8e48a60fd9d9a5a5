CREATE TABLE IF NOT EXISTS microterminal (
  codmicroterminal serial NOT NULL,
  CONSTRAINT pkmicroterminal PRIMARY KEY (codmicroterminal)
);
