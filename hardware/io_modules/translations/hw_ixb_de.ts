<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_IXB</name>
    <message>
        <source>IO Bus tarnovalis</source>
        <translation>IO Bus tarnovalis</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>CPU/Busankoppler hinzufügen</source>
        <translation>CPU/Busankoppler hinzufügen</translation>
    </message>
    <message>
        <source>IO Modul hinzufügen</source>
        <translation>IO Modul hinzufügen</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>Buskonfiguration auslesen</source>
        <translation>Buskonfiguration auslesen</translation>
    </message>
    <message>
        <source>Alle Variablen neu genrieren</source>
        <translation>Alle Variablen neu genrieren</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>tarnovalis CPU Onboard</source>
        <translation>tarnovalis CPU Onboard</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 1</source>
        <translation>tarnovalis CPU USB-Stick 1</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 2</source>
        <translation>tarnovalis CPU USB-Stick 2</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 3</source>
        <translation>tarnovalis CPU USB-Stick 3</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 4</source>
        <translation>tarnovalis CPU USB-Stick 4</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Bezeichnung Schnittstelle</source>
        <translation>Bezeichnung Schnittstelle</translation>
    </message>
    <message>
        <source>Baudrate (Standard: 19200)</source>
        <translation>Baudrate (Standard: 19200)</translation>
    </message>
    <message>
        <source>1200</source>
        <translation>1200</translation>
    </message>
    <message>
        <source>2400</source>
        <translation>2400</translation>
    </message>
    <message>
        <source>4800</source>
        <translation>4800</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>19.200</source>
        <translation>19.200</translation>
    </message>
    <message>
        <source>38.400</source>
        <translation>38.400</translation>
    </message>
    <message>
        <source>57.600</source>
        <translation>57.600</translation>
    </message>
    <message>
        <source>115.200</source>
        <translation>115.200</translation>
    </message>
    <message>
        <source>230.400</source>
        <translation>230.400</translation>
    </message>
    <message>
        <source>Timeout (Standard: 250)</source>
        <translation>Timeout (Standard: 250)</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>IO</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>%1 CPU bereits vorhanden.</source>
        <translation>%1 CPU bereits vorhanden.</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Variablen generieren</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</source>
        <translation>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Variablen erfolgreich generiert</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Keine Verbindung zur Steuerung</translation>
    </message>
    <message>
        <source>Wählen Sie zuerst eine CPU oder klicken Sie mit der rechten Maustaste auf die CPU und wählen dann auslesen auf dem Menü.</source>
        <translation>Wählen Sie zuerst eine CPU oder klicken Sie mit der rechten Maustaste auf die CPU und wählen dann auslesen auf dem Menü.</translation>
    </message>
    <message>
        <source>Keine IO Erweiterungen gefunden</source>
        <translation>Keine IO Erweiterungen gefunden</translation>
    </message>
    <message>
        <source>Vorhandene IO Module vorher löschen</source>
        <translation>Vorhandene IO Module vorher löschen</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der IO Konfiguration</source>
        <translation>Fehler beim Lesen der IO Konfiguration</translation>
    </message>
    <message>
        <source>Busankoppler</source>
        <translation>Busankoppler</translation>
    </message>
    <message>
        <source>tarnovalis CPU</source>
        <translation>tarnovalis CPU</translation>
    </message>
    <message>
        <source>16xIn digital 24V</source>
        <translation>16xIn digital 24V</translation>
    </message>
    <message>
        <source>16xIn analog universal</source>
        <translation>16xIn analog universal</translation>
    </message>
    <message>
        <source>8xIn analog universal, 4xOut analog  0-10V</source>
        <translation>8xIn analog universal, 4xOut analog  0-10V</translation>
    </message>
    <message>
        <source>8xIn analog universal, 4xOut analog  0-10V (Handb.)</source>
        <translation>8xIn analog universal, 4xOut analog  0-10V (Handb.)</translation>
    </message>
    <message>
        <source>8xIn digital 24V, 4xOut digital Relais</source>
        <translation>8xIn digital 24V, 4xOut digital Relais</translation>
    </message>
    <message>
        <source>8xIn digital 24V, 4xOut digital Relais (Handb.)</source>
        <translation>8xIn digital 24V, 4xOut digital Relais (Handb.)</translation>
    </message>
    <message>
        <source>16xIn analog PTC</source>
        <translation>16xIn analog PTC</translation>
    </message>
    <message>
        <source>8xOut digital Relais</source>
        <translation>8xOut digital Relais</translation>
    </message>
    <message>
        <source>8xOut digital Relais Schließer (Handb.)</source>
        <translation>8xOut digital Relais Schließer (Handb.)</translation>
    </message>
    <message>
        <source>6xOut digital Relais Wechsler</source>
        <translation>6xOut digital Relais Wechsler</translation>
    </message>
    <message>
        <source>6xOut digital Relais Wechsler (Handb.)</source>
        <translation>6xOut digital Relais Wechsler (Handb.)</translation>
    </message>
    <message>
        <source>8xOut digital NPN</source>
        <translation>8xOut digital NPN</translation>
    </message>
    <message>
        <source>8xOut digital NPN (Handb.)</source>
        <translation>8xOut digital NPN (Handb.)</translation>
    </message>
    <message>
        <source>8xOut digital PNP</source>
        <translation>8xOut digital PNP</translation>
    </message>
    <message>
        <source>8xOut digital PNP (Handb.)</source>
        <translation>8xOut digital PNP (Handb.)</translation>
    </message>
    <message>
        <source>16xOut digital NPN</source>
        <translation>16xOut digital NPN</translation>
    </message>
    <message>
        <source>8xOut TRIAC</source>
        <translation>8xOut TRIAC</translation>
    </message>
    <message>
        <source>8xOut TRIAC (Handb.)</source>
        <translation>8xOut TRIAC (Handb.)</translation>
    </message>
    <message>
        <source>4xIn analog 4-20mA, 4xOut analog 4-20mA</source>
        <translation>4xIn analog 4-20mA, 4xOut analog 4-20mA</translation>
    </message>
    <message>
        <source>4xIn analog 4-20mA, 4xOut analog 4-20mA (Handb.)</source>
        <translation>4xIn analog 4-20mA, 4xOut analog 4-20mA (Handb.)</translation>
    </message>
    <message>
        <source>8xOut analog 0-10V</source>
        <translation>8xOut analog 0-10V</translation>
    </message>
    <message>
        <source>8xOut analog 0-10V (Handb.)</source>
        <translation>8xOut analog 0-10V (Handb.)</translation>
    </message>
    <message>
        <source>4xIn dig., 4xIn analog univ., 2xOut Relais</source>
        <translation>4xIn dig., 4xIn analog univ., 2xOut Relais</translation>
    </message>
    <message>
        <source>4xIn dig, 4xIn analog univ., 2xOut Relais (Handb.)</source>
        <translation>4xIn dig, 4xIn analog univ., 2xOut Relais (Handb.)</translation>
    </message>
    <message>
        <source>4xOut digital Relais</source>
        <translation>4xOut digital Relais</translation>
    </message>
    <message>
        <source>4xOut digital Relais Schließer (Handb.)</source>
        <translation>4xOut digital Relais Schließer (Handb.)</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Analog/Digital</source>
        <translation>Analog/Digital</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_IXB_Dlg_IO_List</name>
    <message>
        <source>Auswahl IO Module</source>
        <translation>Auswahl IO Module</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_IXB_Dlg_Opt</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Typ: </source>
        <translation>Typ: </translation>
    </message>
    <message>
        <source>Für dieses IO Modul sind keine Parameter vorhanden</source>
        <translation>Für dieses IO Modul sind keine Parameter vorhanden</translation>
    </message>
    <message>
        <source>Universaleingang %1</source>
        <translation>Universaleingang %1</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Ausgang %1</translation>
    </message>
    <message>
        <source>PWM Modus</source>
        <translation>PWM Modus</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>0-10V [1mV]</source>
        <translation>0-10V [1mV]</translation>
    </message>
    <message>
        <source>Widerstand 0…6.553,5</source>
        <translation>Widerstand 0…6.553,5</translation>
    </message>
    <message>
        <source>PT1000 [0,1°C]</source>
        <translation>PT1000 [0,1°C]</translation>
    </message>
    <message>
        <source>NI1000 [0,1°C]</source>
        <translation>NI1000 [0,1°C]</translation>
    </message>
    <message>
        <source>NI1000TK5000 [0,1°C]</source>
        <translation>NI1000TK5000 [0,1°C]</translation>
    </message>
    <message>
        <source>Siemens TS1 [0,1°C]</source>
        <translation>Siemens TS1 [0,1°C]</translation>
    </message>
    <message>
        <source>PT100 [0,1°C]</source>
        <translation>PT100 [0,1°C]</translation>
    </message>
    <message>
        <source>KTY81-110 [0,1°C]</source>
        <translation>KTY81-110 [0,1°C]</translation>
    </message>
    <message>
        <source>KTY81-210 [0,1°C]</source>
        <translation>KTY81-210 [0,1°C]</translation>
    </message>
    <message>
        <source>NTC5k [0,1°C]</source>
        <translation>NTC5k [0,1°C]</translation>
    </message>
    <message>
        <source>NTC10k [0,1°C]</source>
        <translation>NTC10k [0,1°C]</translation>
    </message>
    <message>
        <source>NTC20k [0,1°C]</source>
        <translation>NTC20k [0,1°C]</translation>
    </message>
    <message>
        <source>DIGITAL</source>
        <translation>DIGITAL</translation>
    </message>
    <message>
        <source>0-10000mV</source>
        <translation>0-10000mV</translation>
    </message>
    <message>
        <source>0-10V</source>
        <translation>0-10V</translation>
    </message>
    <message>
        <source>0-100%</source>
        <translation>0-100%</translation>
    </message>
    <message>
        <source>0-20000uA</source>
        <translation>0-20000uA</translation>
    </message>
    <message>
        <source>0-20mA</source>
        <translation>0-20mA</translation>
    </message>
    <message>
        <source>Ein/Aus/Schalten</source>
        <translation>Ein/Aus/Schalten</translation>
    </message>
    <message>
        <source>PWM Dimmen</source>
        <translation>PWM Dimmen</translation>
    </message>
</context>
</TS>
