CREATE TABLE IF NOT EXISTS midiavideo (
  codmidiavideo serial NOT NULL,
  CONSTRAINT pkmidiavideo PRIMARY KEY (codmidiavideo)
);
