ALTER TABLE configuracao2 ADD COLUMN IF NOT EXISTS identificacaoacrescimo varchar(10) DEFAULT 'ACRESC:';
