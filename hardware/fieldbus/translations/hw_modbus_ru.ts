<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Modbus_Master</name>
    <message>
        <source>Modbus Master</source>
        <translation>Modbus Master</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Neues Gerät</source>
        <translation>Новое устройство</translation>
    </message>
    <message>
        <source>Neues Register</source>
        <translation>Новый регистр</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Alle Variablen neu genrieren</source>
        <translation>Пересоздать переменные</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Wartezeit pro Register (für alle Geräte)</source>
        <translation>Пауза на регистр (для всех устройств)</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Mittelgruppe</source>
        <translation>Средняя группа</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Протокол</translation>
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
        <translation>Тайм-аут чтения/записи</translation>
    </message>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port (502)</source>
        <translation>Порт (502)</translation>
    </message>
    <message>
        <source>TCP Verbindung schließen</source>
        <translation>Закрывать TCP-соединение</translation>
    </message>
    <message>
        <source>Adresse (Register 1 = Adresse 0)</source>
        <translation>Адрес (регистр 1 = адрес 0)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Register Anzahl</source>
        <translation>Число регистров</translation>
    </message>
    <message>
        <source>Anzahl lesen (Block)</source>
        <translation>Значений за чтение (блок)</translation>
    </message>
    <message>
        <source>Function Code</source>
        <translation>Код функции</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Целое</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>С плавающей точкой</translation>
    </message>
    <message>
        <source>Generiert</source>
        <translation>Создаваемый</translation>
    </message>
    <message>
        <source>Vorzeichen</source>
        <translation>Со знаком</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Множитель</translation>
    </message>
    <message>
        <source>Nur bei Änderung Registerwert aktualisieren</source>
        <translation>Обновлять только при изменении значения регистра</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Register Adresse</source>
        <translation>Адрес регистра</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Einträge wirklich löschen?</source>
        <translation>Действительно удалить записи?</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Создать переменные</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Modbus Dateien (*.mod)</source>
        <translation>Файлы Modbus (*.mod)</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Ошибка при открытии файла</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Переменные успешно созданы</translation>
    </message>
    <message>
        <source>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</source>
        <translation>Эта функция удалит переменные имеющихся устройств. Продолжить?</translation>
    </message>
    <message>
        <source>Mittelgruppe bereits vorhanden, überschreiben?</source>
        <translation>Средняя группа уже существует. Перезаписать?</translation>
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
        <translation>Использовать</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Neues Gerät</source>
        <translation>Новое устройство</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Port (502)</source>
        <translation>Порт (502)</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Регистр</translation>
    </message>
    <message>
        <source>Register Adresse (0-x)</source>
        <translation>Адрес регистра (0-x)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Целое</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>С плавающей точкой</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Множитель</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Adressen aus dem Adressfenster in dieses Fenster ziehen</source>
        <translation>Перетащите адреса из окна адресов в это окно,</translation>
    </message>
    <message>
        <source>um neue Einträge anzulegen oder Adressen zu aktualisieren.</source>
        <translation>чтобы создать записи или обновить адреса.</translation>
    </message>
    <message>
        <source>Einträge wirklich löschen?</source>
        <translation>Действительно удалить записи?</translation>
    </message>
</context>
</TS>
