<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Hausstatus_Codeschalter</name>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Code Wert*</source>
        <translation>Code Wert*</translation>
    </message>
    <message>
        <source>Code Bit 0</source>
        <translation>Code Bit 0</translation>
    </message>
    <message>
        <source>Code Bit 1</source>
        <translation>Code Bit 1</translation>
    </message>
    <message>
        <source>Code Bit 2</source>
        <translation>Code Bit 2</translation>
    </message>
    <message>
        <source>Code Bit 3</source>
        <translation>Code Bit 3</translation>
    </message>
    <message>
        <source>Code Bit 4</source>
        <translation>Code Bit 4</translation>
    </message>
    <message>
        <source>Code Bit 5</source>
        <translation>Code Bit 5</translation>
    </message>
    <message>
        <source>Code Bit 6</source>
        <translation>Code Bit 6</translation>
    </message>
    <message>
        <source>Code Bit 7</source>
        <translation>Code Bit 7</translation>
    </message>
    <message>
        <source>Code Bit 8</source>
        <translation>Code Bit 8</translation>
    </message>
    <message>
        <source>Code Bit 9</source>
        <translation>Code Bit 9</translation>
    </message>
    <message>
        <source>Benutzer Byte*</source>
        <translation>Benutzer Byte*</translation>
    </message>
    <message>
        <source>Benutzer Bit 0</source>
        <translation>Benutzer Bit 0</translation>
    </message>
    <message>
        <source>Benutzer Bit 1</source>
        <translation>Benutzer Bit 1</translation>
    </message>
    <message>
        <source>Benutzer Bit 2</source>
        <translation>Benutzer Bit 2</translation>
    </message>
    <message>
        <source>Benutzer Bit 3</source>
        <translation>Benutzer Bit 3</translation>
    </message>
    <message>
        <source>Benutzer Bit 4</source>
        <translation>Benutzer Bit 4</translation>
    </message>
    <message>
        <source>Benutzer Bit 5</source>
        <translation>Benutzer Bit 5</translation>
    </message>
    <message>
        <source>Benutzer Bit 6</source>
        <translation>Benutzer Bit 6</translation>
    </message>
    <message>
        <source>Benutzer Bit 7</source>
        <translation>Benutzer Bit 7</translation>
    </message>
    <message>
        <source>Benutzer Bit 8</source>
        <translation>Benutzer Bit 8</translation>
    </message>
    <message>
        <source>Benutzer Bit 9</source>
        <translation>Benutzer Bit 9</translation>
    </message>
    <message>
        <source>One Time Code Zeit</source>
        <translation>One Time Code Zeit</translation>
    </message>
    <message>
        <source>One Time Code Trigger</source>
        <translation>One Time Code Trigger</translation>
    </message>
    <message>
        <source>Code richtig</source>
        <translation>Code richtig</translation>
    </message>
    <message>
        <source>Code richtig Benutzer</source>
        <translation>Code richtig Benutzer</translation>
    </message>
    <message>
        <source>Code falsch</source>
        <translation>Code falsch</translation>
    </message>
    <message>
        <source>Code gesperrt</source>
        <translation>Code gesperrt</translation>
    </message>
    <message>
        <source>Code Sperre Zeit</source>
        <translation>Code Sperre Zeit</translation>
    </message>
    <message>
        <source>One Time Code</source>
        <translation>One Time Code</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 0</source>
        <translation>RM Benutzer Bit 0</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 1</source>
        <translation>RM Benutzer Bit 1</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 2</source>
        <translation>RM Benutzer Bit 2</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 3</source>
        <translation>RM Benutzer Bit 3</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 4</source>
        <translation>RM Benutzer Bit 4</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 5</source>
        <translation>RM Benutzer Bit 5</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 6</source>
        <translation>RM Benutzer Bit 6</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 7</source>
        <translation>RM Benutzer Bit 7</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 8</source>
        <translation>RM Benutzer Bit 8</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 9</source>
        <translation>RM Benutzer Bit 9</translation>
    </message>
    <message>
        <source>Tasten Anzahl</source>
        <translation>Tasten Anzahl</translation>
    </message>
    <message>
        <source>Tasten Beschriftung (&quot;,&quot; getrennt)</source>
        <translation>Tasten Beschriftung (&quot;,&quot; getrennt)</translation>
    </message>
    <message>
        <source>Benutzer Beschriftung (&quot;,&quot; getrennt)</source>
        <translation>Benutzer Beschriftung (&quot;,&quot; getrennt)</translation>
    </message>
    <message>
        <source>Codelänge</source>
        <translation>Codelänge</translation>
    </message>
    <message>
        <source>Zeit Code Eingabe</source>
        <translation>Zeit Code Eingabe</translation>
    </message>
    <message>
        <source>Anzahl Versuche bis Sperre</source>
        <translation>Anzahl Versuche bis Sperre</translation>
    </message>
    <message>
        <source>Zeit Code Sperre</source>
        <translation>Zeit Code Sperre</translation>
    </message>
    <message>
        <source>One Time code Zeitfaktor</source>
        <translation>One Time code Zeitfaktor</translation>
    </message>
    <message>
        <source>Tasten Filter</source>
        <translation>Tasten Filter</translation>
    </message>
    <message>
        <source>Tastenbeschriftung</source>
        <translation>Tastenbeschriftung</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Code Wert</source>
        <translation>Code Wert</translation>
    </message>
    <message>
        <source>Benutzer Byte</source>
        <translation>Benutzer Byte</translation>
    </message>
    <message>
        <source>RM One Time Code Trigger</source>
        <translation>RM One Time Code Trigger</translation>
    </message>
    <message>
        <source>RM One Time Code Zeit</source>
        <translation>RM One Time Code Zeit</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA</name>
    <message>
        <source>Funktion aktivieren</source>
        <translation>Funktion aktivieren</translation>
    </message>
    <message>
        <source>RM Funktion aktiv</source>
        <translation>RM Funktion aktiv</translation>
    </message>
    <message>
        <source>Funktion aktiv</source>
        <translation>Funktion aktiv</translation>
    </message>
    <message>
        <source>LED 1</source>
        <translation>LED 1</translation>
    </message>
    <message>
        <source>Zeit Codeeingabe</source>
        <translation>Zeit Codeeingabe</translation>
    </message>
    <message>
        <source>Code richtig*</source>
        <translation>Code richtig*</translation>
    </message>
    <message>
        <source>Benutzer*</source>
        <translation>Benutzer*</translation>
    </message>
    <message>
        <source>Benutzer 0</source>
        <translation>Benutzer 0</translation>
    </message>
    <message>
        <source>Benutzer 1</source>
        <translation>Benutzer 1</translation>
    </message>
    <message>
        <source>Benutzer 2</source>
        <translation>Benutzer 2</translation>
    </message>
    <message>
        <source>Benutzer 3</source>
        <translation>Benutzer 3</translation>
    </message>
    <message>
        <source>Benutzer 4</source>
        <translation>Benutzer 4</translation>
    </message>
    <message>
        <source>Benutzer 5</source>
        <translation>Benutzer 5</translation>
    </message>
    <message>
        <source>Benutzer 6</source>
        <translation>Benutzer 6</translation>
    </message>
    <message>
        <source>Benutzer 7</source>
        <translation>Benutzer 7</translation>
    </message>
    <message>
        <source>Benutzer 8</source>
        <translation>Benutzer 8</translation>
    </message>
    <message>
        <source>Benutzer 9</source>
        <translation>Benutzer 9</translation>
    </message>
    <message>
        <source>Code richtig Benutzer*</source>
        <translation>Code richtig Benutzer*</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach</name>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Freigabe (optional)</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Pulszeit</source>
        <translation>Pulszeit</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Wert ein</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Wert aus</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Code richtig*</source>
        <translation>Code richtig*</translation>
    </message>
    <message>
        <source>Benutzer*</source>
        <translation>Benutzer*</translation>
    </message>
    <message>
        <source>Benutzer 0</source>
        <translation>Benutzer 0</translation>
    </message>
    <message>
        <source>Benutzer 1</source>
        <translation>Benutzer 1</translation>
    </message>
    <message>
        <source>Benutzer 2</source>
        <translation>Benutzer 2</translation>
    </message>
    <message>
        <source>Benutzer 3</source>
        <translation>Benutzer 3</translation>
    </message>
    <message>
        <source>Benutzer 4</source>
        <translation>Benutzer 4</translation>
    </message>
    <message>
        <source>Benutzer 5</source>
        <translation>Benutzer 5</translation>
    </message>
    <message>
        <source>Benutzer 6</source>
        <translation>Benutzer 6</translation>
    </message>
    <message>
        <source>Benutzer 7</source>
        <translation>Benutzer 7</translation>
    </message>
    <message>
        <source>Benutzer 8</source>
        <translation>Benutzer 8</translation>
    </message>
    <message>
        <source>Benutzer 9</source>
        <translation>Benutzer 9</translation>
    </message>
    <message>
        <source>Code richtig Benutzer*</source>
        <translation>Code richtig Benutzer*</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US</name>
    <message>
        <source>Scharf/unscharf aktivieren*</source>
        <translation>Scharf/unscharf aktivieren*</translation>
    </message>
    <message>
        <source>RM scharf/unscharf*</source>
        <translation>RM scharf/unscharf*</translation>
    </message>
    <message>
        <source>Scharf/unscharf</source>
        <translation>Scharf/unscharf</translation>
    </message>
    <message>
        <source>LED scharf</source>
        <translation>LED scharf</translation>
    </message>
    <message>
        <source>LED unscharf</source>
        <translation>LED unscharf</translation>
    </message>
    <message>
        <source>Zeit Codeeingabe</source>
        <translation>Zeit Codeeingabe</translation>
    </message>
    <message>
        <source>Scharf/Unscharf aktivieren*</source>
        <translation>Scharf/Unscharf aktivieren*</translation>
    </message>
    <message>
        <source>RM Scharf/Unscharf*</source>
        <translation>RM Scharf/Unscharf*</translation>
    </message>
    <message>
        <source>Scharf-Unscharf</source>
        <translation>Scharf-Unscharf</translation>
    </message>
    <message>
        <source>LED Scharf</source>
        <translation>LED Scharf</translation>
    </message>
    <message>
        <source>LED Unscharf</source>
        <translation>LED Unscharf</translation>
    </message>
    <message>
        <source>Code richtig*</source>
        <translation>Code richtig*</translation>
    </message>
    <message>
        <source>Benutzer*</source>
        <translation>Benutzer*</translation>
    </message>
    <message>
        <source>Benutzer 0</source>
        <translation>Benutzer 0</translation>
    </message>
    <message>
        <source>Benutzer 1</source>
        <translation>Benutzer 1</translation>
    </message>
    <message>
        <source>Benutzer 2</source>
        <translation>Benutzer 2</translation>
    </message>
    <message>
        <source>Benutzer 3</source>
        <translation>Benutzer 3</translation>
    </message>
    <message>
        <source>Benutzer 4</source>
        <translation>Benutzer 4</translation>
    </message>
    <message>
        <source>Benutzer 5</source>
        <translation>Benutzer 5</translation>
    </message>
    <message>
        <source>Benutzer 6</source>
        <translation>Benutzer 6</translation>
    </message>
    <message>
        <source>Benutzer 7</source>
        <translation>Benutzer 7</translation>
    </message>
    <message>
        <source>Benutzer 8</source>
        <translation>Benutzer 8</translation>
    </message>
    <message>
        <source>Benutzer 9</source>
        <translation>Benutzer 9</translation>
    </message>
    <message>
        <source>Code richtig Benutzer*</source>
        <translation>Code richtig Benutzer*</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Codeschalter_Dlg</name>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Aktuelles Passwort</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Beschriftung</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>nicht verbunden</source>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <source>Der Code von Benutzer „%1“ muss genau %2 Ziffern haben.</source>
        <translation>Der Code von Benutzer „%1“ muss genau %2 Ziffern haben.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung: die Codes wurden nicht gespeichert.</source>
        <translation>Keine Verbindung zur Steuerung: die Codes wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
