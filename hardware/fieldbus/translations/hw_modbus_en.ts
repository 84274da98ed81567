<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Modbus_Master</name>
    <message>
        <source>Modbus Master</source>
        <translation>Modbus Master</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Neues Gerät</source>
        <translation>New device</translation>
    </message>
    <message>
        <source>Neues Register</source>
        <translation>New register</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Alle Variablen neu genrieren</source>
        <translation>Regenerate all variables</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Wartezeit pro Register (für alle Geräte)</source>
        <translation>Wait per register (all devices)</translation>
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
        <translation>Middle group</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protocol</translation>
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
        <translation>Read/write timeout</translation>
    </message>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP address</translation>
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
        <translation>Close TCP connection</translation>
    </message>
    <message>
        <source>Adresse (Register 1 = Adresse 0)</source>
        <translation>Address (register 1 = address 0)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Register Anzahl</source>
        <translation>Register count</translation>
    </message>
    <message>
        <source>Anzahl lesen (Block)</source>
        <translation>Values per read (block)</translation>
    </message>
    <message>
        <source>Function Code</source>
        <translation>Function code</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Data type</translation>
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
        <translation>Generated</translation>
    </message>
    <message>
        <source>Vorzeichen</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Nur bei Änderung Registerwert aktualisieren</source>
        <translation>Update only when the register value changes</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Register Adresse</source>
        <translation>Register address</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Einträge wirklich löschen?</source>
        <translation>Really delete the entries?</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Generate variables</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Modbus Dateien (*.mod)</source>
        <translation>Modbus files (*.mod)</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Error opening the file</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Variables generated successfully</translation>
    </message>
    <message>
        <source>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</source>
        <translation>This deletes the variables of the existing devices. Continue?</translation>
    </message>
    <message>
        <source>Mittelgruppe bereits vorhanden, überschreiben?</source>
        <translation>Middle group already exists. Overwrite?</translation>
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
        <translation>Use</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Neues Gerät</source>
        <translation>New device</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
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
        <translation>Register address (0-x)</translation>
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
        <translation>Factor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Adressen aus dem Adressfenster in dieses Fenster ziehen</source>
        <translation>Drag addresses from the address window into this window</translation>
    </message>
    <message>
        <source>um neue Einträge anzulegen oder Adressen zu aktualisieren.</source>
        <translation>to create new entries or to update addresses.</translation>
    </message>
    <message>
        <source>Einträge wirklich löschen?</source>
        <translation>Really delete the entries?</translation>
    </message>
</context>
</TS>
