# controleer: in order (a file, one packed for sending, a set of pieces), or each fault named.
. "$HULP"
ruis boek.xaf 1401000
zegelaar inpakken boek.xaf --ja >/dev/null
zegelaar inpakken boek.xaf --verzending --nee >/dev/null
cp boek.pbl.xfc omgezet.pbl.xfc
python3 -c "import sys; f=open(sys.argv[1],'r+b'); n=f.seek(0,2)//2; f.seek(n); b=f.read(1); f.seek(n); f.write(bytes([b[0]^1]))" omgezet.pbl.xfc
head -c -100 boek.pbl.xfc >afgekapt.pbl.xfc
z controleer boek.pbl.xfc
z controleer boek.xfc
z controleer boek.pbl.xf0
z controleer -q boek.pbl.xfc
z controleer omgezet.pbl.xfc
z controleer afgekapt.pbl.xfc
