<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Svr_IP</name>
    <message>
        <source>IP Adresse</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Netzwerkmaske</source>
        <translation>Маска сети</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Von Steuerung laden</source>
        <translation>Загрузить из контроллера</translation>
    </message>
    <message>
        <source>Auf Steuerung übertragen</source>
        <translation>Передать в контроллер</translation>
    </message>
    <message>
        <source>Einstellungen geladen</source>
        <translation>Настройки загружены</translation>
    </message>
    <message>
        <source>Einstellungen gespeichert</source>
        <translation>Настройки сохранены</translation>
    </message>
    <message>
        <source>IP Adresse erfolgreich geändert. Die neue IP Adresse wird nach einem Neustart übernommen, jetzt neu starten?</source>
        <translation>IP-адрес изменён. Новый IP-адрес вступит в силу после перезапуска. Перезапустить сейчас?</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Svr_Time</name>
    <message>
        <source>Serverzeit</source>
        <translation>Время сервера</translation>
    </message>
    <message>
        <source>Serverzeit: </source>
        <translation>Время сервера: </translation>
    </message>
    <message>
        <source>Serverzeit: %1</source>
        <translation>Время сервера: %1</translation>
    </message>
    <message>
        <source>Auf Steuerung übertragen</source>
        <translation>Передать в контроллер</translation>
    </message>
    <message>
        <source>Mit Host synchronisieren</source>
        <translation>Синхронизировать с компьютером</translation>
    </message>
    <message>
        <source>Zeitsynchronisation auf Steuerung einschalten</source>
        <translation>Включить синхронизацию времени на контроллере</translation>
    </message>
    <message>
        <source>Zeitsynchronisation auf Steuerung ausschalten</source>
        <translation>Выключить синхронизацию времени на контроллере</translation>
    </message>
    <message>
        <source>Funktion wird ausgeführt, Bitte warten...</source>
        <translation>Выполняется, подождите...</translation>
    </message>
    <message>
        <source>Zeitsynchronisierung ausgeführt</source>
        <translation>Синхронизация времени выполнена</translation>
    </message>
    <message>
        <source>Zeitsynchronisierung eingeschaltet</source>
        <translation>Синхронизация времени включена</translation>
    </message>
    <message>
        <source>Zeitsynchronisierung ausgeschaltet</source>
        <translation>Синхронизация времени выключена</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Svr_Passwd</name>
    <message>
        <source>Passwort</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Neues Kennwort</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Neues Kennwort bestätigen</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message>
        <source>Passwort ändern</source>
        <translation>Изменить пароль</translation>
    </message>
    <message>
        <source>Fehler keine aktuelle Route</source>
        <translation>Ошибка: нет текущего маршрута</translation>
    </message>
    <message>
        <source>Passwort darf nicht leer sein.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Passwörter stimmen nicht überein.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>Passwörter dürfen keine Umlaute enthalten.</source>
        <translation>Пароли не должны содержать умлауты.</translation>
    </message>
    <message>
        <source>Passwort enthält ein nicht erlaubtes Zeichen.</source>
        <translation>Пароль содержит недопустимый символ.</translation>
    </message>
    <message>
        <source>Passwort erfolgreich geändert</source>
        <translation>Пароль успешно изменён</translation>
    </message>
    <message>
        <source>Das Passwort wurde in der Steuerung geändert, konnte aber nicht im Projekt gespeichert werden.</source>
        <translation>Пароль изменён в контроллере, но не удалось сохранить его в проекте.</translation>
    </message>
</context>
</TS>
