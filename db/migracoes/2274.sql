-- permitir_importar_nuvem.sql: liga a importação da nuvem (chave "nuvem")
UPDATE config SET conteudo = 'True'
 WHERE chave = 'nuvem' AND nome = 'permitir_importar_nuvem' AND identificador = '';

INSERT INTO config (chave, nome, identificador, conteudo)
SELECT 'nuvem', 'permitir_importar_nuvem', '', 'True'
 WHERE NOT EXISTS (SELECT 1 FROM config
                    WHERE chave = 'nuvem' AND nome = 'permitir_importar_nuvem' AND identificador = '');
