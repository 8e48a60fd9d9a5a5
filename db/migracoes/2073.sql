DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'instituicao_pagamento') THEN
    CREATE TABLE instituicao_pagamento (
      codinstituicaopagamento serial NOT NULL,
      CONSTRAINT pkinstituicao_pagamento PRIMARY KEY (codinstituicaopagamento)
    );
  END IF;
END
$$;
