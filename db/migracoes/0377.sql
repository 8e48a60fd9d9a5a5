CREATE TABLE IF NOT EXISTS motivoproducaomaquina (
  codmotivoproducaomaquina serial NOT NULL,
  CONSTRAINT pkmotivoproducaomaquina PRIMARY KEY (codmotivoproducaomaquina)
);
