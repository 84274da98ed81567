<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
  <context>
    <name>CZT_Dlg_Bootproject</name>
    <message>
      <source>Bootprojekt</source>
      <translation>Boot project</translation>
    </message>
    <message>
      <source>Ressourcen einschließen (Grafiken,Audio,..)</source>
      <translation>Include resources (images, audio, ..)</translation>
    </message>
    <message>
      <source>Start ohne Datum (Debug)</source>
      <translation>Start without date (debug)</translation>
    </message>
    <message>
      <source>Start</source>
      <translation>Start</translation>
    </message>
    <message>
      <source>Alle Meldungen anzeigen</source>
      <translation>Show all messages</translation>
    </message>
    <message>
      <source>Beenden</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>Vorsicht: Projektgröße übersteigt Maximale Größe! Löschen Sie große Grafiken oder verkleinern diese um das Projekt zu verkleinern. Nach dem Löschen oder verkleinern Speichern Sie das Projekt ab und kontrollieren die Dateigröße.</source>
      <translation>Caution: the project size exceeds the maximum size! Delete large images or make them smaller to reduce the project. After deleting or reducing them, save the project and check the file size.</translation>
    </message>
    <message>
      <source>Für dieses Zielsystem sind maximal 128 Adressen möglich!
Bitte reduzieren Sie die Anzahl der Adressen um das Projekt zu übertragen.</source>
      <translation>This target system takes at most 128 addresses!
Please reduce the number of addresses to transfer the project.</translation>
    </message>
    <message>
      <source>Keine Verbindung zur Steuerung</source>
      <translation>No connection to the controller</translation>
    </message>
    <message>
      <source>Speichere lokales Projekt</source>
      <translation>Saving local project</translation>
    </message>
    <message>
      <source>Steuerung halt</source>
      <translation>Halting controller</translation>
    </message>
    <message>
      <source>Übertrage Projekt</source>
      <translation>Transferring project</translation>
    </message>
    <message>
      <source>Speichere Projekt auf Steuerung...</source>
      <translation>Saving project on the controller...</translation>
    </message>
    <message>
      <source>Verbindung zur Steuerung unterbrochen, Übertragung abgebrochen.</source>
      <translation>Connection to the controller lost, transfer aborted.</translation>
    </message>
    <message>
      <source>Komprimiere Datenbank...</source>
      <translation>Compacting database...</translation>
    </message>
    <message>
      <source>Datei zu groß, nicht übertragen: %1</source>
      <translation>File too large, not transferred: %1</translation>
    </message>
    <message>
      <source>Dateiname zu lang (maximal 254 Bytes), nicht übertragen: %1</source>
      <translation>File name too long (at most 254 bytes), not transferred: %1</translation>
    </message>
    <message>
      <source>Ungültiger Dateiname, nicht übertragen: %1</source>
      <translation>Invalid file name, not transferred: %1</translation>
    </message>
    <message>
      <source>Speichere Projekt auf Steuerung...OK</source>
      <translation>Saving project on the controller...OK</translation>
    </message>
    <message>
      <source>Übertrage Grafiken</source>
      <translation>Transferring images</translation>
    </message>
    <message>
      <source>%1 .. OK</source>
      <translation>%1 .. OK</translation>
    </message>
    <message>
      <source>Grafiken übertragen OK</source>
      <translation>Images transferred OK</translation>
    </message>
    <message>
      <source>Komprimiere Datenbank..OK</source>
      <translation>Compacting database..OK</translation>
    </message>
    <message>
      <source>Bootprojekt erfolgreich übertragen.</source>
      <translation>Boot project transferred successfully.</translation>
    </message>
  </context>
  <context>
    <name>CZT_Dlg_ConnectToHost</name>
    <message>
      <source>Verbindung</source>
      <translation>Connection</translation>
    </message>
    <message>
      <source>bitte warten...</source>
      <translation>please wait...</translation>
    </message>
    <message>
      <source>Verbinden</source>
      <translation>Connect</translation>
    </message>
    <message>
      <source>Abbrechen</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus.</source>
      <translation>No route available, please select a target system first.</translation>
    </message>
    <message>
      <source>Verbinde zu Host: </source>
      <translation>Connecting to host: </translation>
    </message>
    <message>
      <source>Zeitüberschreitung beim Verbinden</source>
      <translation>Timeout while connecting</translation>
    </message>
    <message>
      <source>Verbindung vom Remote Host geschlossen</source>
      <translation>Connection closed by the remote host</translation>
    </message>
    <message>
      <source>Zeitüberschreitung</source>
      <translation>Timeout</translation>
    </message>
    <message>
      <source>Netzwerkfehler</source>
      <translation>Network error</translation>
    </message>
    <message>
      <source>Fehlercode</source>
      <translation>Error code</translation>
    </message>
  </context>
  <context>
    <name>CZT_Dlg_Password</name>
    <message>
      <source>Passwortabfrage</source>
      <translation>Password prompt</translation>
    </message>
    <message>
      <source>Benutzername</source>
      <translation>User name</translation>
    </message>
    <message>
      <source>Passwort</source>
      <translation>Password</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>Ok</translation>
    </message>
  </context>
  <context>
    <name>CZT_Dlg_Taget_Info</name>
    <message>
      <source>Remote Systeminformationen</source>
      <translation>Remote system information</translation>
    </message>
    <message>
      <source>Steuerung</source>
      <translation>Controller</translation>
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
      <source>Build</source>
      <translation>Build</translation>
    </message>
    <message>
      <source>Seriennummer</source>
      <translation>Serial number</translation>
    </message>
    <message>
      <source>Online ID</source>
      <translation>Online ID</translation>
    </message>
    <message>
      <source>IP Adresse</source>
      <translation>IP address</translation>
    </message>
    <message>
      <source>MAC Adresse</source>
      <translation>MAC address</translation>
    </message>
    <message>
      <source>Plattform</source>
      <translation>Platform</translation>
    </message>
    <message>
      <source>Projekt Name</source>
      <translation>Project name</translation>
    </message>
    <message>
      <source>Projekt ID</source>
      <translation>Project ID</translation>
    </message>
    <message>
      <source>Version:</source>
      <translation>Version:</translation>
    </message>
    <message>
      <source>Beenden</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>Lokal: %1 (Build: %2)</source>
      <translation>Local: %1 (build: %2)</translation>
    </message>
    <message>
      <source>Unbekannt</source>
      <translation>Unknown</translation>
    </message>
  </context>
  <context>
    <name>CZT_HW_Settings_Svr_Update</name>
    <message>
      <source>Server update</source>
      <translation>Server update</translation>
    </message>
    <message>
      <source>Remote Internet Update starten</source>
      <translation>Start remote internet update</translation>
    </message>
    <message>
      <source>Version</source>
      <translation>Version</translation>
    </message>
    <message>
      <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align="center"&gt;&lt;span style=" font-weight:600;"&gt;Wichtig:&lt;/span&gt; Mit dieser Funktion wird das Update über Internet aus dem Webinterface ausgeführt.&lt;/p&gt;
&lt;p align="center"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align="center"&gt;Um das remote Update durchführen zu können, muss die Steuerung mit dem Internet verbunden sein und Zugriff auf den Kelmora Update Server haben.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align="center"&gt;&lt;span style=" font-weight:600;"&gt;Important:&lt;/span&gt; This function runs the update over the internet from the web interface.&lt;/p&gt;
&lt;p align="center"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align="center"&gt;To run the remote update, the controller must be connected to the internet and have access to the Kelmora update server.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Keine Verbindung zur Steuerung</source>
      <translation>No connection to the controller</translation>
    </message>
    <message>
      <source>Diese Funktion wird erst ab Server Version 0.99451 unterstützt.</source>
      <translation>This function needs server version 0.99451 or later.</translation>
    </message>
    <message>
      <source>Remote Update ist nur auf Linux Hosts möglich, Plattform Zielsystem: </source>
      <translation>Remote update is possible on Linux hosts only, platform of the target system: </translation>
    </message>
    <message>
      <source>Auf Zielssystem Q47 kann ein manueller Neustart nötig sein (vor Ort 24V Spannung aus/ein), wirklich fortfahren?</source>
      <translation>On target system Q47 a manual restart may be needed (switch the 24V supply off and on on site), really continue?</translation>
    </message>
    <message>
      <source>Mit dieser Funktion wird ein Remote Update des Zielsystems durchgeführt, wirklich starten?</source>
      <translation>This function runs a remote update of the target system, really start?</translation>
    </message>
    <message>
      <source>Update wird in einigen Sekunden automatisch ausgeführt, Verbindung wird während des Updates getrennt.</source>
      <translation>The update starts automatically in a few seconds; the connection is closed during the update.</translation>
    </message>
    <message>
      <source>Bitte warten Sie bis die Steuerung die Verbindung trennt und sich das tarnovalis Forgel automatisch verbindet.</source>
      <translation> Please wait until the controller closes the connection and tarnovalis Forgel connects again automatically.</translation>
    </message>
    <message>
      <source>Das Update kann einige Minuten dauern da die Steuerung mehrmals neu startet, während dieses Vorganges darf die Spannungsversorgung nicht unterbrochen werden.</source>
      <translation> The update can take a few minutes because the controller restarts several times; do not interrupt the power supply meanwhile.</translation>
    </message>
    <message>
      <source>Update nicht Erfolgreich</source>
      <translation>Update not successful</translation>
    </message>
  </context>
  <context>
    <name>CZT_Logon_Retry</name>
    <message>
      <source>Authentifizierungsfehler</source>
      <translation>Authentication error</translation>
    </message>
  </context>
</TS>
