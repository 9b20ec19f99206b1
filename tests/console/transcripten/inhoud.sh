# The content: info on a packed audit file and on the file itself, and controleer --inhoud on a
# good file, a damaged one and an older version with --streng.
. "$HULP"
xaf() {
    cat <<XML
<?xml version="1.0" encoding="UTF-8"?>
<auditfile xmlns="http://www.auditfiles.nl/XAF/$1">
<header><fiscalYear>2025</fiscalYear><startDate>2025-01-01</startDate><endDate>2025-12-31</endDate>
<curCode>EUR</curCode><dateCreated>2026-01-16</dateCreated><softwareDesc>Boekhouder Online</softwareDesc>
<softwareVersion>7.4.2</softwareVersion></header>
<company><companyIdent>30123456</companyIdent><companyName>Houtvast Installatietechniek B.V.</companyName>
<taxRegistrationCountry>NL</taxRegistrationCountry><taxRegIdent>NL812345678B01</taxRegIdent>
<generalLedger><ledgerAccount><accID>1300</accID></ledgerAccount><ledgerAccount><accID>8000</accID></ledgerAccount></generalLedger>
<transactions><linesCount>4</linesCount><totalDebit>371.00</totalDebit><totalCredit>371.00</totalCredit>
<journal><jrnID>VK</jrnID>
<transaction><nr>1</nr><trDt>2025-03-14</trDt>
<trLine><accID>1300</accID><amnt>121.00</amnt><amntTp>D</amntTp></trLine>
<trLine><accID>8000</accID><amnt>121.00</amnt><amntTp>C</amntTp></trLine></transaction>
<transaction><nr>2</nr><trDt>2025-06-30</trDt>
<trLine><accID>1300</accID><amnt>250</amnt><amntTp>D</amntTp></trLine>
<trLine><accID>8000</accID><amnt>$2</amnt><amntTp>C</amntTp></trLine></transaction>
</journal></transactions></company></auditfile>
XML
}
xaf 4.0 250.00 >boek.xaf
xaf 4.0 205.00 >scheef.xaf
xaf 3.2 250.00 >oud.xaf
zegelaar inpakken boek.xaf >/dev/null
vastekop boek.pbl.xfc
z info boek.pbl.xfc
z info boek.xaf
z controleer --inhoud boek.pbl.xfc
z controleer --inhoud scheef.xaf
z controleer --inhoud oud.xaf
z controleer --inhoud --streng oud.xaf
