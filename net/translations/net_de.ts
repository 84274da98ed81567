<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
  <context>
    <name>CZT_Dlg_Bootproject</name>
    <message>
      <source>Bootprojekt</source>
      <translation>Bootprojekt</translation>
    </message>
    <message>
      <source>Ressourcen einschließen (Grafiken,Audio,..)</source>
      <translation>Ressourcen einschließen (Grafiken,Audio,..)</translation>
    </message>
    <message>
      <source>Start ohne Datum (Debug)</source>
      <translation>Start ohne Datum (Debug)</translation>
    </message>
    <message>
      <source>Start</source>
      <translation>Start</translation>
    </message>
    <message>
      <source>Alle Meldungen anzeigen</source>
      <translation>Alle Meldungen anzeigen</translation>
    </message>
    <message>
      <source>Beenden</source>
      <translation>Beenden</translation>
    </message>
    <message>
      <source>Vorsicht: Projektgröße übersteigt Maximale Größe! Löschen Sie große Grafiken oder verkleinern diese um das Projekt zu verkleinern. Nach dem Löschen oder verkleinern Speichern Sie das Projekt ab und kontrollieren die Dateigröße.</source>
      <translation>Vorsicht: Projektgröße übersteigt Maximale Größe! Löschen Sie große Grafiken oder verkleinern diese um das Projekt zu verkleinern. Nach dem Löschen oder verkleinern Speichern Sie das Projekt ab und kontrollieren die Dateigröße.</translation>
    </message>
    <message>
      <source>Für dieses Zielsystem sind maximal 128 Adressen möglich!
Bitte reduzieren Sie die Anzahl der Adressen um das Projekt zu übertragen.</source>
      <translation>Für dieses Zielsystem sind maximal 128 Adressen möglich!
Bitte reduzieren Sie die Anzahl der Adressen um das Projekt zu übertragen.</translation>
    </message>
    <message>
      <source>Keine Verbindung zur Steuerung</source>
      <translation>Keine Verbindung zur Steuerung</translation>
    </message>
    <message>
      <source>Speichere lokales Projekt</source>
      <translation>Speichere lokales Projekt</translation>
    </message>
    <message>
      <source>Steuerung halt</source>
      <translation>Steuerung halt</translation>
    </message>
    <message>
      <source>Übertrage Projekt</source>
      <translation>Übertrage Projekt</translation>
    </message>
    <message>
      <source>Speichere Projekt auf Steuerung...</source>
      <translation>Speichere Projekt auf Steuerung...</translation>
    </message>
    <message>
      <source>Verbindung zur Steuerung unterbrochen, Übertragung abgebrochen.</source>
      <translation>Verbindung zur Steuerung unterbrochen, Übertragung abgebrochen.</translation>
    </message>
    <message>
      <source>Komprimiere Datenbank...</source>
      <translation>Komprimiere Datenbank...</translation>
    </message>
    <message>
      <source>Datei zu groß, nicht übertragen: %1</source>
      <translation>Datei zu groß, nicht übertragen: %1</translation>
    </message>
    <message>
      <source>Dateiname zu lang (maximal 254 Bytes), nicht übertragen: %1</source>
      <translation>Dateiname zu lang (maximal 254 Bytes), nicht übertragen: %1</translation>
    </message>
    <message>
      <source>Ungültiger Dateiname, nicht übertragen: %1</source>
      <translation>Ungültiger Dateiname, nicht übertragen: %1</translation>
    </message>
    <message>
      <source>Speichere Projekt auf Steuerung...OK</source>
      <translation>Speichere Projekt auf Steuerung...OK</translation>
    </message>
    <message>
      <source>Übertrage Grafiken</source>
      <translation>Übertrage Grafiken</translation>
    </message>
    <message>
      <source>%1 .. OK</source>
      <translation>%1 .. OK</translation>
    </message>
    <message>
      <source>Grafiken übertragen OK</source>
      <translation>Grafiken übertragen OK</translation>
    </message>
    <message>
      <source>Komprimiere Datenbank..OK</source>
      <translation>Komprimiere Datenbank..OK</translation>
    </message>
    <message>
      <source>Bootprojekt erfolgreich übertragen.</source>
      <translation>Bootprojekt erfolgreich übertragen.</translation>
    </message>
  </context>
  <context>
    <name>CZT_Dlg_ConnectToHost</name>
    <message>
      <source>Verbindung</source>
      <translation>Verbindung</translation>
    </message>
    <message>
      <source>bitte warten...</source>
      <translation>bitte warten...</translation>
    </message>
    <message>
      <source>Verbinden</source>
      <translation>Verbinden</translation>
    </message>
    <message>
      <source>Abbrechen</source>
      <translation>Abbrechen</translation>
    </message>
    <message>
      <source>Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus.</source>
      <translation>Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus.</translation>
    </message>
    <message>
      <source>Verbinde zu Host: </source>
      <translation>Verbinde zu Host: </translation>
    </message>
    <message>
      <source>Zeitüberschreitung beim Verbinden</source>
      <translation>Zeitüberschreitung beim Verbinden</translation>
    </message>
    <message>
      <source>Verbindung vom Remote Host geschlossen</source>
      <translation>Verbindung vom Remote Host geschlossen</translation>
    </message>
    <message>
      <source>Zeitüberschreitung</source>
      <translation>Zeitüberschreitung</translation>
    </message>
    <message>
      <source>Netzwerkfehler</source>
      <translation>Netzwerkfehler</translation>
    </message>
    <message>
      <source>Fehlercode</source>
      <translation>Fehlercode</translation>
    </message>
  </context>
  <context>
    <name>CZT_Dlg_Password</name>
    <message>
      <source>Passwortabfrage</source>
      <translation>Passwortabfrage</translation>
    </message>
    <message>
      <source>Benutzername</source>
      <translation>Benutzername</translation>
    </message>
    <message>
      <source>Passwort</source>
      <translation>Passwort</translation>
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
      <translation>Remote Systeminformationen</translation>
    </message>
    <message>
      <source>Steuerung</source>
      <translation>Steuerung</translation>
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
      <translation>Seriennummer</translation>
    </message>
    <message>
      <source>Online ID</source>
      <translation>Online ID</translation>
    </message>
    <message>
      <source>IP Adresse</source>
      <translation>IP Adresse</translation>
    </message>
    <message>
      <source>MAC Adresse</source>
      <translation>MAC Adresse</translation>
    </message>
    <message>
      <source>Plattform</source>
      <translation>Plattform</translation>
    </message>
    <message>
      <source>Projekt Name</source>
      <translation>Projekt Name</translation>
    </message>
    <message>
      <source>Projekt ID</source>
      <translation>Projekt ID</translation>
    </message>
    <message>
      <source>Version:</source>
      <translation>Version:</translation>
    </message>
    <message>
      <source>Beenden</source>
      <translation>Beenden</translation>
    </message>
    <message>
      <source>Lokal: %1 (Build: %2)</source>
      <translation>Lokal: %1 (Build: %2)</translation>
    </message>
    <message>
      <source>Unbekannt</source>
      <translation>Unbekannt</translation>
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
      <translation>Remote Internet Update starten</translation>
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
&lt;p align="center"&gt;&lt;span style=" font-weight:600;"&gt;Wichtig:&lt;/span&gt; Mit dieser Funktion wird das Update über Internet aus dem Webinterface ausgeführt.&lt;/p&gt;
&lt;p align="center"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align="center"&gt;Um das remote Update durchführen zu können, muss die Steuerung mit dem Internet verbunden sein und Zugriff auf den Kelmora Update Server haben.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Keine Verbindung zur Steuerung</source>
      <translation>Keine Verbindung zur Steuerung</translation>
    </message>
    <message>
      <source>Diese Funktion wird erst ab Server Version 0.99451 unterstützt.</source>
      <translation>Diese Funktion wird erst ab Server Version 0.99451 unterstützt.</translation>
    </message>
    <message>
      <source>Remote Update ist nur auf Linux Hosts möglich, Plattform Zielsystem: </source>
      <translation>Remote Update ist nur auf Linux Hosts möglich, Plattform Zielsystem: </translation>
    </message>
    <message>
      <source>Auf Zielssystem Q47 kann ein manueller Neustart nötig sein (vor Ort 24V Spannung aus/ein), wirklich fortfahren?</source>
      <translation>Auf Zielssystem Q47 kann ein manueller Neustart nötig sein (vor Ort 24V Spannung aus/ein), wirklich fortfahren?</translation>
    </message>
    <message>
      <source>Mit dieser Funktion wird ein Remote Update des Zielsystems durchgeführt, wirklich starten?</source>
      <translation>Mit dieser Funktion wird ein Remote Update des Zielsystems durchgeführt, wirklich starten?</translation>
    </message>
    <message>
      <source>Update wird in einigen Sekunden automatisch ausgeführt, Verbindung wird während des Updates getrennt.</source>
      <translation>Update wird in einigen Sekunden automatisch ausgeführt, Verbindung wird während des Updates getrennt.</translation>
    </message>
    <message>
      <source>Bitte warten Sie bis die Steuerung die Verbindung trennt und sich das tarnovalis Forgel automatisch verbindet.</source>
      <translation>Bitte warten Sie bis die Steuerung die Verbindung trennt und sich das tarnovalis Forgel automatisch verbindet.</translation>
    </message>
    <message>
      <source>Das Update kann einige Minuten dauern da die Steuerung mehrmals neu startet, während dieses Vorganges darf die Spannungsversorgung nicht unterbrochen werden.</source>
      <translation>Das Update kann einige Minuten dauern da die Steuerung mehrmals neu startet, während dieses Vorganges darf die Spannungsversorgung nicht unterbrochen werden.</translation>
    </message>
    <message>
      <source>Update nicht Erfolgreich</source>
      <translation>Update nicht Erfolgreich</translation>
    </message>
  </context>
  <context>
    <name>CZT_Logon_Retry</name>
    <message>
      <source>Authentifizierungsfehler</source>
      <translation>Authentifizierungsfehler</translation>
    </message>
  </context>
</TS>
