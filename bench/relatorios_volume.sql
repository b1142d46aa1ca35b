/* Volume for the reports' benchmark, on top of the demo: @COMPROMISSOS@
   commitments, one in ten a transfer from the city hall to one of the five
   receivers of the demo; @PAGAMENTOS@ payments spread over the commitments
   and the year; @DECRETOS@ decrees with three movements each over the lines
   of every entity, by every source. */

SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE I INTEGER = 0;
  DECLARE FICHA INTEGER;
BEGIN
  WHILE (I < @COMPROMISSOS@) DO
  BEGIN
    IF (MOD(I, 10) = 0) THEN
      INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, DATAE, VADEM, TRANSFENTIDADE)
      VALUES (100000 + :I, 1, 103, '2016-01-04', 1000000, 1 + MOD(:I / 10, 5));
    ELSE
    BEGIN
      FICHA = CASE MOD(:I, 6) WHEN 0 THEN 101 WHEN 1 THEN 102 WHEN 2 THEN 201 WHEN 3 THEN 301 WHEN 4 THEN 401 ELSE 501 END;
      INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, DATAE, VADEM)
      VALUES (100000 + :I, (SELECT EMPRESA FROM DESDIS WHERE FICHA = :FICHA), :FICHA, '2016-01-04', 1000000);
    END
    I = I + 1;
  END
END^

EXECUTE BLOCK AS
  DECLARE J INTEGER = 0;
BEGIN
  WHILE (J < @PAGAMENTOS@) DO
  BEGIN
    INSERT INTO DESPAG (PKPAG, PKEMP, NUMLIQ, DTPAG, VAPAG)
    VALUES (5000000 + :J, 100000 + MOD(:J, @COMPROMISSOS@), 1, DATE '2016-01-01' + MOD(:J * 7, 366),
            (MOD(:J * 7919, 5000000) + 100) / 100.00);
    J = J + 1;
  END
END^

EXECUTE BLOCK AS
  DECLARE D INTEGER = 0;
  DECLARE K INTEGER;
  DECLARE DIA TIMESTAMP;
BEGIN
  WHILE (D < @DECRETOS@) DO
  BEGIN
    DIA = DATEADD(MOD(:D * 37, 600) MINUTE TO CAST(DATE '2016-01-02' + MOD(:D * 13, 364) AS TIMESTAMP));
    INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI, DATAPUB, NUMPUB)
    VALUES (100000 + :D, :DIA, IIF(MOD(:D, 4) = 0, 1234, 2000 + MOD(:D, 50)), '2016-01-01', CAST(:DIA AS DATE), :D || '/2016');
    K = 0;
    WHILE (K < 3) DO
    BEGIN
      INSERT INTO DESALD (ID, FICHA, DECRETO, DTLAN, VALOR, IE)
      VALUES (100000 + :D * 3 + :K,
              CASE MOD(:D + :K, 8) WHEN 0 THEN 101 WHEN 1 THEN 102 WHEN 2 THEN 104 WHEN 3 THEN 105
                                   WHEN 4 THEN 201 WHEN 5 THEN 301 WHEN 6 THEN 401 ELSE 601 END,
              100000 + :D, CAST(:DIA AS DATE),
              IIF(MOD(:D + :K, 3) = 0, -1, 1) * (MOD(:D * 7919 + :K, 90000000) + 100) / 100.00,
              1 + MOD(:D + :K, 4));
      K = K + 1;
    END
    D = D + 1;
  END
END^
SET TERM ; ^

COMMIT;
