DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'transacao_pagamento') THEN
    CREATE TABLE transacao_pagamento (
      codtransacaopagamento serial NOT NULL,
      CONSTRAINT pktransacao_pagamento PRIMARY KEY (codtransacaopagamento)
    );
  END IF;
END
$$;
