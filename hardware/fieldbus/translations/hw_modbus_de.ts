<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Modbus_Master</name>
    <message>
        <source>Modbus Master</source>
        <translation>Modbus Master</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Neues Gerät</source>
        <translation>Neues Gerät</translation>
    </message>
    <message>
        <source>Neues Register</source>
        <translation>Neues Register</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Alle Variablen neu genrieren</source>
        <translation>Alle Variablen neu genrieren</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Wartezeit pro Register (für alle Geräte)</source>
        <translation>Wartezeit pro Register (für alle Geräte)</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Mittelgruppe</source>
        <translation>Mittelgruppe</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Modbus RTU (485/232)</source>
        <translation>Modbus RTU (485/232)</translation>
    </message>
    <message>
        <source>Modbus TCP</source>
        <translation>Modbus TCP</translation>
    </message>
    <message>
        <source>Timeout lesen/schreiben</source>
        <translation>Timeout lesen/schreiben</translation>
    </message>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP Adresse</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port (502)</source>
        <translation>Port (502)</translation>
    </message>
    <message>
        <source>TCP Verbindung schließen</source>
        <translation>TCP Verbindung schließen</translation>
    </message>
    <message>
        <source>Adresse (Register 1 = Adresse 0)</source>
        <translation>Adresse (Register 1 = Adresse 0)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Register Anzahl</source>
        <translation>Register Anzahl</translation>
    </message>
    <message>
        <source>Anzahl lesen (Block)</source>
        <translation>Anzahl lesen (Block)</translation>
    </message>
    <message>
        <source>Function Code</source>
        <translation>Function Code</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>Generiert</source>
        <translation>Generiert</translation>
    </message>
    <message>
        <source>Vorzeichen</source>
        <translation>Vorzeichen</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Nur bei Änderung Registerwert aktualisieren</source>
        <translation>Nur bei Änderung Registerwert aktualisieren</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Register Adresse</source>
        <translation>Register Adresse</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Einträge wirklich löschen?</source>
        <translation>Einträge wirklich löschen?</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Variablen generieren</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Modbus Dateien (*.mod)</source>
        <translation>Modbus Dateien (*.mod)</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Variablen erfolgreich generiert</translation>
    </message>
    <message>
        <source>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</source>
        <translation>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</translation>
    </message>
    <message>
        <source>Mittelgruppe bereits vorhanden, überschreiben?</source>
        <translation>Mittelgruppe bereits vorhanden, überschreiben?</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Modbus_Slave</name>
    <message>
        <source>Modbus Slave</source>
        <translation>Modbus Slave</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Neues Gerät</source>
        <translation>Neues Gerät</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Port (502)</source>
        <translation>Port (502)</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Register Adresse (0-x)</source>
        <translation>Register Adresse (0-x)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Adressen aus dem Adressfenster in dieses Fenster ziehen</source>
        <translation>Adressen aus dem Adressfenster in dieses Fenster ziehen</translation>
    </message>
    <message>
        <source>um neue Einträge anzulegen oder Adressen zu aktualisieren.</source>
        <translation>um neue Einträge anzulegen oder Adressen zu aktualisieren.</translation>
    </message>
    <message>
        <source>Einträge wirklich löschen?</source>
        <translation>Einträge wirklich löschen?</translation>
    </message>
</context>
</TS>
