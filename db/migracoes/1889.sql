CREATE TABLE IF NOT EXISTS ticketvalidacao (
  codticketvalidacao serial NOT NULL,
  CONSTRAINT pkticketvalidacao PRIMARY KEY (codticketvalidacao)
);
